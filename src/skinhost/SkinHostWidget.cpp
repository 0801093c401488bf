/*
 * A QQuickWidget that renders a skin's scene on black and owns the host's context menu, with
 * Reload and About entries. Right presses and the Menu key are taken before the scene sees them:
 * they emit contextMenuRequested, then pop up the menu. setTexts relabels the entries and the
 * About box. Reload only emits reloadRequested, and the movie host acts on it.
 */
#include "skinhost/SkinHostWidget.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace vidora {

namespace {

// Names the renderer for the About box; any API not listed shows as "other".
QString backendName(QSGRendererInterface::GraphicsApi api) {
    switch (api) {
        case QSGRendererInterface::Software:
            return QStringLiteral("software");
        case QSGRendererInterface::OpenGL:
            return QStringLiteral("OpenGL");
        case QSGRendererInterface::Vulkan:
            return QStringLiteral("Vulkan");
        default:
            return QStringLiteral("other");
    }
}

}  // namespace

SkinHostWidget::SkinHostWidget(QQmlEngine* engine, QSize initialSize, QWidget* parent)
    : QQuickWidget(engine, parent), menu_(new QMenu(this)) {
    setProperty("windowClass", QString::fromLatin1(kWindowClass));
    // Right presses must reach mousePressEvent instead of turning into context-menu events
    // for this widget or its parents.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setClearColor(Qt::black);
    resize(initialSize);

    reload_ = menu_->addAction(texts_.reload, this, &SkinHostWidget::reloadRequested);
    menu_->addSeparator();
    about_ = menu_->addAction(texts_.about, this, &SkinHostWidget::showAbout);
}

void SkinHostWidget::setTexts(const SkinHostTexts& texts) {
    texts_ = texts;
    reload_->setText(texts_.reload);
    about_->setText(texts_.about);
}

void SkinHostWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        openContextMenu(event->globalPosition().toPoint());
        return;
    }
    QQuickWidget::mousePressEvent(event);
}

void SkinHostWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        const QPoint cursor = QCursor::pos();
        // From the keyboard, the menu opens at the mouse when the mouse is over the widget,
        // otherwise at the widget's centre.
        openContextMenu(rect().contains(mapFromGlobal(cursor)) ? cursor
                                                               : mapToGlobal(rect().center()));
        return;
    }
    QQuickWidget::keyPressEvent(event);
}

void SkinHostWidget::openContextMenu(const QPoint& globalPos) {
    Q_EMIT contextMenuRequested(globalPos);
    // popup(), not exec(): the menu runs no loop of its own inside the input event.
    menu_->popup(globalPos);
}

void SkinHostWidget::showAbout() {
    // Before the scene window exists, this reports the process-wide graphics API chosen for Qt
    // Quick instead.
    const auto api = quickWindow() ? quickWindow()->rendererInterface()->graphicsApi()
                                   : QQuickWindow::graphicsApi();
    // The box shows the engine line above the Qt version and renderer line, opens without a loop
    // of its own, and deletes itself on close.
    auto* box = new QMessageBox(
        QMessageBox::Information, texts_.about,
        texts_.engine + QLatin1Char('\n') +
            QString(texts_.versions).arg(QString::fromLatin1(qVersion()), backendName(api)),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace vidora
