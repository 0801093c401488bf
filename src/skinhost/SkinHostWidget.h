#pragma once

#include "skinhost/SkinMovie.h"

#include <QPoint>
#include <QQuickWidget>
#include <QSize>

class QMenu;
class QQmlEngine;

namespace vidora {

// The window of a skin movie. It opens the host's own context menu on a right-button press
// and on the context-menu key, straight from the press (not through a context-menu event), so
// that a filter on exactly those two inputs keeps the menu shut; every other input goes to the
// movie's scene.
class SkinHostWidget final : public QQuickWidget {
    Q_OBJECT
public:
    // The text by which the program's window hooks recognise a skin window (they look for
    // "macromediaflashplayer" in it, lower-cased); read from the property "windowClass".
    static constexpr const char* kWindowClass = "MacromediaFlashPlayerWindow";

    SkinHostWidget(QQmlEngine* engine, QSize initialSize, QWidget* parent = nullptr);

    QMenu* contextMenu() const { return menu_; }
    const SkinHostTexts& texts() const { return texts_; }
    void setTexts(const SkinHostTexts& texts);

Q_SIGNALS:
    // Just before the context menu pops up at `globalPos`.
    void contextMenuRequested(const QPoint& globalPos);
    // The user picked "Reload skin".
    void reloadRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openContextMenu(const QPoint& globalPos);
    void showAbout();

    QMenu* menu_;
    QAction* reload_;
    QAction* about_;
    SkinHostTexts texts_;
};

}  // namespace vidora
