#include "app/Application.h"

#include <QLoggingCategory>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace vidora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Vidora"));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(VIDORA_VERSION_MAJOR)
                              .arg(VIDORA_VERSION_MINOR)
                              .arg(VIDORA_VERSION_PATCH));
    // Windows open and close as the program says; the main window's shutdown ends the loop.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFatal(QString::fromUtf8(error.what()));
    } catch (...) {
        reportFatal(QStringLiteral("Unknown error"));
    }
}

void Application::reportFatal(const QString& what) {
    qCritical("Vidora stopped: %s", qUtf8Printable(what));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vidora"),
                    QStringLiteral("Vidora has to close.\n\n") + what, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::_Exit(EXIT_FAILURE);
}

}  // namespace vidora
