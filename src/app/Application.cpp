/*
 * Sets up the Qt application object and its failure path. The constructor records the program's
 * name, version and desktop entry through the static setIdentity, leaves quitting to the program
 * instead of to the last window closing, and gives every window one icon drawn here at six sizes.
 * Every event Qt delivers passes through notify. A C++ exception that escapes a handler is shown
 * in a modal critical box, written to the log, and the process then ends at once with a failure
 * status.
 */
#include "app/Application.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cstdlib>
#include <exception>

namespace vidora {

namespace {

// The application's icon, the same for every window: the skins' play mark on their dark ground.
QIcon applicationIcon() {
    QIcon icon;
    // Each size gets its own pixmap so the icon has a sharp render at each scale; all shapes are
    // placed in fractions of the side, so each size draws the same picture, e.g. at 64 px the
    // circle runs from about 9 to 55 px.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x14, 0x17, 0x1c));
        painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.22, s * 0.22);
        painter.setBrush(QColor(0x3e, 0xa6, 0xff));
        painter.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72));
        QPainterPath play;
        // The triangle's points at 42%/32%, 70%/50% and 42%/68% of the side make a mark pointing
        // right, its tip at the circle's middle height.
        play.moveTo(s * 0.42, s * 0.32);
        play.lineTo(s * 0.70, s * 0.50);
        play.lineTo(s * 0.42, s * 0.68);
        play.closeSubpath();
        painter.setBrush(Qt::white);
        painter.drawPath(play);
        // The painter finishes with the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

void Application::setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Vidora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(VIDORA_VERSION_MAJOR)
                                                .arg(VIDORA_VERSION_MINOR)
                                                .arg(VIDORA_VERSION_PATCH));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIDORA_APP_ID));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setIdentity();
    // Windows open and close as the program says; the main window's shutdown ends the loop.
    setQuitOnLastWindowClosed(false);
    setWindowIcon(applicationIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // Both catch branches call a [[noreturn]] function, so no value has to be returned after
        // them.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFatal(QString::fromUtf8(error.what()));
    } catch (...) {
        reportFatal(QStringLiteral("Unknown error"));
    }
}

void Application::reportFatal(const QString& what) {
    // Logged first, so the message reaches the error output even if the box cannot be shown.
    qCritical("Vidora stopped: %s", qUtf8Printable(what));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vidora"),
                    QStringLiteral("Vidora has to close.\n\n") + what, QMessageBox::Ok);
    // Plain text, so the exception's message is shown as written and never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // std::_Exit runs no destructors or exit handlers, so nothing more of the program runs after
    // the failure.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace vidora
