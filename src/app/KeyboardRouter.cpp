/*
 * Filters every input event of the application and turns key presses, wheel turns and left double
 * clicks on the main window or the control bar into MainForm calls. The filter is installed on the
 * application in the constructor and removed in the destructor. An event first passes the checks
 * on its type, its widget, any open dialog or pop-up, and ownership. A key then goes through
 * keyCommandFor, the wheel adds up whole notches for VideoWheel, and a double click over the video
 * runs FullScreen. Returning true consumes the event; false lets Qt deliver it as usual.
 */
#include "app/KeyboardRouter.h"

#include "app/KeyCommands.h"
#include "app/MainForm.h"
#include "player/PlayerControl.h"
#include "skinhost/SkinMovie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vidora {

namespace {
// Qt reports one standard wheel notch as an angleDelta of 120.
constexpr int kNotch = 120;  // one wheel notch, in eighths of a degree
}  // namespace

KeyboardRouter::KeyboardRouter(MainForm& main, const QWidget* video, const QWidget* cover,
                               const PlayerControl& player)
    : main_(main), video_(video), cover_(cover), player_(player) {
    qApp->installEventFilter(this);
}

KeyboardRouter::~KeyboardRouter() {
    qApp->removeEventFilter(this);
}

void KeyboardRouter::setBar(QWidget* bar) {
    bar_ = bar;
}

void KeyboardRouter::addSkin(SkinMovie* skin) {
    skins_ << skin;
}

// True only when the widget is itself a registered skin's host widget and that skin reports a
// focused control; a child of the host gives false.
bool KeyboardRouter::skinControlFocused(const QWidget* widget) const {
    for (SkinMovie* skin : skins_) {
        const QWidget* host = skin->widget();
        if (widget == host && skin->controlFocused()) return true;
    }
    return false;
}

bool KeyboardRouter::ours(const QWidget* widget) const {
    // Up the parents, across the full-screen window's own window, to one of the two forms.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == &main_ || (bar_ != nullptr && w == bar_)) return true;
    }
    return false;
}

// Walks up the parents, so a child of the video area or of the cover also counts as over the
// video.
bool KeyboardRouter::overVideo(const QWidget* widget) const {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == video_ || w == cover_) return true;
    }
    return false;
}

bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel && type != QEvent::MouseButtonDblClick)
        return false;
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // A dialog or a pop-up menu of the program takes its own input.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return false;
    if (!ours(widget)) return false;

    switch (type) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const std::optional<KeyCommand> command = keyCommandFor(key->key(), key->modifiers());
            if (!command) return false;
            // Only the skin's host: a key its control leaves comes on to the window, and is
            // the program's there.
            const bool pressesControl =
                *command == KeyCommand::PlayPause || *command == KeyCommand::Activate;
            // The media play/pause key always reaches KeyDown, even while a skin control holds the
            // focus.
            if (pressesControl && key->key() != Qt::Key_MediaTogglePlayPause &&
                skinControlFocused(widget))
                return false;
            main_.KeyDown(*command);
            return true;
        }
        case QEvent::Wheel: {
            if (!overVideo(widget)) return false;
            // Partial turns carry over: deltas of 60 and then 60 give 0 notches with a rest of 60,
            // then one notch with a rest of 0. Integer division truncates toward zero, so a rest
            // of -90 stays until another -30 arrives. The event is consumed even when no whole
            // notch results.
            wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
            const int notches = wheelRest_ / kNotch;
            wheelRest_ -= notches * kNotch;
            if (notches != 0) main_.VideoWheel(notches);
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !overVideo(widget)) return false;
            // While full screen, a double click still runs FullScreen even if the cover is
            // visible, so it can leave full screen.
            if (cover_->isVisible() && !player_.fullScreen())
                return false;  // nothing plays: no video to enlarge
            main_.FullScreen();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vidora
