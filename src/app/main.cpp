#include "app/Application.h"
#include "app/LinuxPlatform.h"
#include "app/Program.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <exception>

int main(int argc, char** argv) {
    // Without a GPU, Qt Quick's software renderer draws the skins at a tenth of the CPU cost of
    // OpenGL on a software rasteriser; QT_QUICK_BACKEND still chooses otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    vidora::Application app(argc, argv);

    // The command line: the arguments as one text, without the program's own path.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    try {
        vidora::LinuxPlatform linux(QCoreApplication::applicationDirPath());
        vidora::Program program(linux.platform());
        if (!program.start(commandLine)) return 0;
        return app.exec();
    } catch (const std::exception& error) {
        vidora::Application::reportFatal(QString::fromUtf8(error.what()));
    }
}
