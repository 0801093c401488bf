/*
 * Keeps a skin host's own context menu from opening by filtering input on its window.
 * hookFlashWindow finds the host among a form's direct children by class name and stores it in the
 * shared HookingState. It then hands the window to a HookProcedure, which installs or removes the
 * player or gui filter. Each filter is created on its first install and reused after that.
 * Exceptions thrown while hooking are logged to the skin category and go no further.
 */
#include "skin/Hooking.h"

#include "skin/SkinLog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <exception>

namespace vidora {

bool SkinWindowFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Returning true swallows the event; only right-button presses and the Menu key are
            // stopped.
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu;
        default:
            return false;
    }
}

QString windowClassName(const QWidget* window) {
    const QVariant declared = window->property("windowClass");
    // A declared windowClass property takes priority, so a host can report a class other than its
    // Qt class name.
    if (declared.isValid()) return declared.toString();
    return QString::fromLatin1(window->metaObject()->className());
}

QWidget* findFlashWindow(const QWidget* form) {
    // Qt keeps a widget's children in stacking order, bottom first; the walk starts at the top.
    const QObjectList& children = form->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        // Top-level children are skipped; the class test is case-insensitive because the name is
        // lower-cased first.
        if (child == nullptr || child->isWindow()) continue;
        if (windowClassName(child).toLower().contains(QLatin1String("macromediaflashplayer")))
            return child;
    }
    return nullptr;
}

namespace {

void hook(std::unique_ptr<SkinWindowFilter>& filter, QPointer<QWidget>& hooked, QWidget* window,
          bool install) {
    if (window == nullptr) return;
    if (install) {
        // Created lazily and kept, so later installs reuse the same filter object.
        if (!filter) filter = std::make_unique<SkinWindowFilter>();
        window->installEventFilter(filter.get());
        // Records only the last window installed on; removal does not clear it.
        hooked = window;
    } else if (filter) {
        window->removeEventFilter(filter.get());
    }
}

}  // namespace

void HookPlayerWindow(HookingState& state, QWidget* window, bool install) {
    hook(state.playerWindowProc, state.oldPlayerWndProc, window, install);
}

void HookGuiWindow(HookingState& state, QWidget* window, bool install) {
    hook(state.guiWindowProc, state.oldGuiWndProc, window, install);
}

void hookFlashWindow(HookingState& state, const QWidget* form, HookProcedure hook, bool install) {
    try {
        state.flashWindow = findFlashWindow(form);
        // The miss is logged, and the hook call below then returns at once on the null window.
        if (state.flashWindow == nullptr)
            qCInfo(lcSkin) << "no skin window to" << (install ? "hook" : "unhook") << "on" << form;
        hook(state, state.flashWindow, install);
    } catch (const std::exception& error) {
        qCInfo(lcSkin) << "hooking the skin window failed:" << error.what();
    } catch (...) {
        qCInfo(lcSkin) << "hooking the skin window failed";
    }
}

}  // namespace vidora
