#pragma once

// Helpers of the skin host tests (header only: each test folder builds its *_test.cpp files).

#include "TestEnvironment.h"
#include "skinhost/SkinMovie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QWheelEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace vidora::test {

// Input as the window system hands it to a widget.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void mousePress(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

inline void mouseMove(QWidget* widget, QPoint pos, Qt::MouseButtons held = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void mouseRelease(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void mouseClick(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    mousePress(widget, pos, button);
    mouseRelease(widget, pos, button);
}

inline void wheel(QWidget* widget, QPoint pos, int angleDelta) {
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(),
                      QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &event);
}

inline void keyPress(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The first item below `root` (visual tree, depth first) with this objectName, or null.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (!root) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

// The first visible item below `root` whose "text" property equals `text`, or null.
inline QQuickItem* findText(QQuickItem* root, const QString& text) {
    if (!root || !root->isVisible()) return nullptr;
    const QVariant value = root->property("text");
    if (value.isValid() && value.toString() == text) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findText(child, text)) return found;
    }
    return nullptr;
}

// The centre of `item` in the host widget's coordinates (the scene's root sits at its origin).
inline QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Every command a skin movie raised, in order.
struct CommandLog {
    explicit CommandLog(SkinMovie* movie) {
        QObject::connect(movie, &SkinMovie::fsCommand, movie,
                         [this](const QString& command, const QString& args) {
                             raised.emplace_back(command, args);
                         });
    }
    std::size_t size() const { return raised.size(); }
    std::vector<std::pair<QString, QString>> raised;
};

// Lets the event loop run for `ms` milliseconds.
inline void settle(int ms) {
    waitUntil([] { return false; }, ms);
}

}  // namespace vidora::test
