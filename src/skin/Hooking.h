#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace vidora {

// The filter put in front of a skin host's window: a right-button press and the context-menu
// key's key-down become nothing, so the host's own context menu never opens; every other
// input passes unchanged.
class SkinWindowFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The hooking state shared by the main window and the control bar.
struct HookingState {
    QPointer<QWidget> flashWindow;  // found by the last child-window walk
    std::unique_ptr<SkinWindowFilter> playerWindowProc;
    std::unique_ptr<SkinWindowFilter> guiWindowProc;
    QPointer<QWidget> oldPlayerWndProc;  // the window the player filter was installed on
    QPointer<QWidget> oldGuiWndProc;
};

// The window class a skin host reports ("windowClass" property, else the Qt class name).
QString windowClassName(const QWidget* window);

// The first direct child window of `form`, from the top of the stacking order down, whose
// lower-cased class name contains "macromediaflashplayer"; null when none does.
QWidget* findFlashWindow(const QWidget* form);

// Installs (install true) or removes the filter on `window`. Removing twice leaves the window
// as it was before the filter; a null window does nothing.
void HookPlayerWindow(HookingState& state, QWidget* window, bool install);
void HookGuiWindow(HookingState& state, QWidget* window, bool install);

// A form's start or stop of its skin window's filter: the walk over the form's children, then
// `hook` on the window found. Every failure is dropped.
using HookProcedure = void (*)(HookingState& state, QWidget* window, bool install);
void hookFlashWindow(HookingState& state, const QWidget* form, HookProcedure hook, bool install);

}  // namespace vidora
