// What playing costs the whole program against the bare engine. For `seconds` seconds of the
// sample disc's title, measures the process's CPU time in one of three modes:
//   program  the whole program (skins, progress timer, control bar) on its real services
//   bare     the same player control alone in a 385 x 283 window: no skins, no timer
//   idle     the whole program with nothing playing
// Run both playing modes and divide (bench/run-playback-cpu does that).
//
//   playback_cpu <program|bare|idle> <program folder> <disc image> [seconds]
#include "CpuTime.h"
#include "app/Application.h"
#include "app/LinuxPlatform.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/player/VlcPlayer.h"
#include "settings/SettingsFile.h"
#include "skin/DvdBarForm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

// Runs the event loop as the program does, sleeping while nothing happens.
void runFor(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// From the disc's menu into its title.
bool enterTitle(vidora::PlayerControl& player) {
    if (!runUntil([&] { return player.playing() && player.length() > 0; }, 20000)) return false;
    player.setVariable(QStringLiteral("key-nav-activate"), 'a');
    player.setVariable(QStringLiteral("key-pressed"), 'a');
    return runUntil([&] { return player.length() > 30 && player.time() >= 1; }, 20000);
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: playback_cpu <program|bare|idle> <program folder> <disc> [seconds]\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    const QString disc = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 60;

    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("VIDORA_PLAYER_ARGS", "--aout=adummy --quiet");
    vidora::Application app(argc, argv);

    double start = 0;
    if (mode == QLatin1String("bare")) {
        vidora::VlcPlayer player({QStringLiteral("--aout=adummy"), QStringLiteral("--quiet")});
        QWidget window;
        window.resize(385, 283);
        player.widget()->setParent(&window);
        player.widget()->setGeometry(0, 0, 385, 283);
        window.show();
        player.addTarget(QStringLiteral("dvd://") + disc, {}, 2, 0);
        player.play();
        if (!enterTitle(player)) return 1;
        start = cpuSeconds();
        runFor(seconds);
    } else {
        // A private copy of the program folder with settings that need no first-start message.
        QTemporaryDir folder;
        copyFolder(programFolder, folder.path());
        vidora::AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = folder.path();
        vidora::writeSettingsFile(folder.path() + QStringLiteral("/Config.cfg"), settings);
        vidora::LinuxPlatform linux(folder.path());
        vidora::Program program(linux.platform());
        const bool playing = mode == QLatin1String("program");
        if (!program.start(playing ? disc : QString())) return 1;
        if (playing && !enterTitle(*program.mainForm().stage)) return 1;
        if (!playing) runFor(3);  // start-up settles
        start = cpuSeconds();
        runFor(seconds);
    }
    std::printf("mode=%s seconds=%d cpu_seconds=%.2f\n", qPrintable(mode), seconds,
                cpuSeconds() - start);
    return 0;
}
