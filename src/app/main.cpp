#include "app/Application.h"
#include "app/InfoArguments.h"
#include "app/Program.h"
#include "app/SettingsFolder.h"
#include "platform/linux/LinuxPlatform.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // --version, --help and options the program does not know answer on the terminal: no
    // display is needed and no window opens. An unknown option is an error, on stderr.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const vidora::InfoRequest request = vidora::infoRequest(arguments);
        request != vidora::InfoRequest::None) {
        QCoreApplication core(argc, argv);
        vidora::Application::setIdentity();
        const QString appDir = QCoreApplication::applicationDirPath();
        const QByteArray text =
            vidora::infoText(request, arguments, appDir, vidora::chooseSettingsFolder(appDir))
                .toUtf8();
        const int code = vidora::infoExitCode(request);
        std::FILE* out = code == 0 ? stdout : stderr;
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), out);
        return std::fflush(out) == 0 ? code : 1;
    }

    // Without a GPU, Qt Quick's software renderer draws the skins at a tenth of the CPU cost of
    // OpenGL on a software rasteriser; QT_QUICK_BACKEND still chooses otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // VIDORA_DEBUG turns on every diagnostic of the program and of its playback engine.
    if (!qEnvironmentVariableIsEmpty("VIDORA_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("vidora.*=true"));
    vidora::Application app(argc, argv);

    // The command line: the arguments as one text, without the program's own path; a relative
    // path is made absolute here, as a running program may be handed it.
    const QString commandLine =
        vidora::discArgument(QCoreApplication::arguments().mid(1), QDir::currentPath());
    try {
        const QString appDir = QCoreApplication::applicationDirPath();
        // Decided once: the settings stay in this folder for the life of the process. The
        // settings writer makes it when it is missing.
        const QString settingsDir = vidora::chooseSettingsFolder(appDir);
        vidora::LinuxPlatform desktop(appDir, settingsDir);
        vidora::Program program(desktop.platform());
        if (!program.start(commandLine)) return 0;
        return app.exec();
    } catch (const std::exception& error) {
        vidora::Application::reportFatal(QString::fromUtf8(error.what()));
    }
}
