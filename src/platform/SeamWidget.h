#pragma once

#include <QPointer>
#include <QWidget>

namespace vidora {

// The widget a seam's object hands out (the player's video area, a skin host's window), held
// under the one rule of every seam: the object that hands the widget out owns it. A window may
// place it as its child, and never deletes it itself; destroying the seam's object deletes the
// widget, wherever it is placed. A widget that went with a window destroyed first is noticed and
// not deleted twice.
template <typename Widget = QWidget>
class SeamWidget {
public:
    SeamWidget() = default;
    explicit SeamWidget(Widget* widget) : widget_(widget) {}
    ~SeamWidget() { delete widget_.data(); }
    SeamWidget(const SeamWidget&) = delete;
    SeamWidget& operator=(const SeamWidget&) = delete;

    Widget* get() const { return widget_.data(); }
    Widget* operator->() const { return widget_.data(); }
    explicit operator bool() const { return !widget_.isNull(); }

private:
    QPointer<Widget> widget_;
};

}  // namespace vidora
