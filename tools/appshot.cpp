// appshot: a picture of the whole program playing a disc, for the software centre's listing.
// Runs the real program (engine, skins) on the offscreen platform with its settings in a
// temporary folder, plays the title from the disc's menu, and saves the video window above the
// control bar, placed as they are on screen.
//
//   appshot <program folder> <disc> <out.png> [seconds into the title]
#include "app/Application.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/linux/LinuxPlatform.h"
#include "player/PlayerControl.h"
#include "settings/SettingsFile.h"
#include "skin/DvdBarForm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <exception>
#include <functional>

namespace {

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

int fail(const char* what) {
    std::fprintf(stderr, "appshot: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: appshot <program folder> <disc> <out.png> [seconds]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("VIDORA_PLAYER_ARGS", "--aout=adummy --quiet");
    qputenv("BD_DEBUG_MASK", "0");
    // Nothing of the picture run touches the user's settings, temp folder or instance lock.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/vidora-XXXXXX"));
    if (!work.isValid()) return fail("cannot make a work folder");
    QDir(work.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(work.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", work.filePath(QStringLiteral("run")).toLocal8Bit());
    qputenv("TEMP", work.path().toLocal8Bit());

    vidora::Application app(argc, argv);
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    // The bar shows the disc's path: a short one of no particular machine.
    const QString disc = work.filePath(QStringLiteral("VIDORA_SAMPLE.iso"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[2]), disc)) return fail("cannot copy the disc");
    const QString out = QString::fromLocal8Bit(argv[3]);
    const double seconds = argc > 4 ? QString::fromLocal8Bit(argv[4]).toDouble() : 3.0;

    try {
        vidora::AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = work.path();
        vidora::writeSettingsFile(work.filePath(QStringLiteral("Config.cfg")), settings);

        vidora::LinuxPlatform desktop(appDir, work.path());
        vidora::Program program(desktop.platform());
        if (!program.start(disc)) return fail("the program did not start");
        vidora::MainForm& main = program.mainForm();
        vidora::PlayerControl& stage = program.player();
        // The disc opens on its short menu; OK on the bar plays the title.
        if (!waitUntil([&] { return stage.playing() && stage.length() > 0; }, 60000))
            return fail("the disc's menu did not play");
        program.bar().gui_FSCommand(QStringLiteral("enter"), QString());
        if (!waitUntil([&] { return stage.length() > 30 && stage.time() >= seconds; }, 60000))
            return fail("the disc's title did not play");
        // Let the next ticks write the time and the knob into the skins.
        waitUntil([] { return false; }, 300);

        const QPixmap video = main.grab();
        const QPixmap bar = program.bar().grab();
        QImage shot(qMax(video.width(), bar.width()), video.height() + bar.height(),
                    QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        QPainter painter(&shot);
        painter.drawPixmap((shot.width() - video.width()) / 2, 0, video);
        painter.drawPixmap((shot.width() - bar.width()) / 2, video.height(), bar);
        painter.end();
        if (!shot.save(out)) return fail("cannot write the picture");
        std::printf("%dx%d\n", shot.width(), shot.height());
        main.close();
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return 0;
}
