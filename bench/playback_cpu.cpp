// What playing and idling cost, against what the engine alone costs. One mode per process, so
// that each reads only its own CPU time:
//   floor    the engine alone: libvlc decoding into a buffer that nobody paints, no window
//            and no Qt at all; the physical limit of a program that draws the frames itself
//   control  the player control alone in a 385 x 283 window: no skins, no timer
//   program  the whole program (skins, progress timer, control bar) on its real services
//   idle     the whole program with nothing open
//   tick     a Qt application with one window and an empty 10 ms timer: what the progress
//            timer's wake-ups alone cost on this machine
//   cycles   the whole program playing the disc, then `seconds` times Stop and Play: the
//            memory it holds after the first start and after each cycle
// The playing modes measure steady playing: CPU seconds over `seconds` seconds of the sample
// disc's title from its fifth second on. floor and program also measure their start-up: from
// main() to the disc's first frame decoded (floor), or to both windows shown and the disc's
// first frame on screen (program). bench/run-playback-cpu runs them all and prints ratios.
//
//   playback_cpu <floor|control|program|idle|tick|cycles> <program folder> <disc image>
//                [seconds]
//
// Prints "steady" as the measured part starts (bench/side-by-side measures the process and its
// X server from there on), then one line: mode=... seconds=... cpu_seconds=... per_second=...
// [startup_ms=...] peak_rss_mb=...; cycles prints mode=cycles rss_mb=<after the start>,<after
// each cycle>... growth_mb=... peak_rss_mb=...
#include "CpuTime.h"
#include "app/Application.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "drives/DiscImages.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "platform/linux/LinuxPlatform.h"
#include "playback/PlaybackState.h"
#include "player/FrameExchange.h"
#include "player/VideoSurface.h"
#include "player/VlcPlayer.h"
#include "settings/SettingsFile.h"
#include "skin/DvdBarForm.h"
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinHostWidget.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <vlc/vlc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace {

// Steady playing is measured from this second of the title on, after the disc's start.
constexpr int kSteadyFromSecond = 5;

QElapsedTimer sinceMain;

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The memory the process holds now.
double rssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The context switches of all the process's threads so far, ended threads included: each one
// a sleep or a wake-up.
long long contextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// The measured part starts.
void announceSteady() {
    std::puts("steady");
    std::fflush(stdout);
}

void report(const char* mode, int seconds, double cpu, qint64 startupMs,
            const QString& counts = {}) {
    std::printf("mode=%s seconds=%d cpu_seconds=%.3f per_second=%.4f", mode, seconds, cpu,
                cpu / seconds);
    if (startupMs >= 0) std::printf(" startup_ms=%lld", static_cast<long long>(startupMs));
    std::printf(" peak_rss_mb=%.0f%s\n", peakRssMb(), qPrintable(counts));
}

// ---- floor: the engine alone --------------------------------------------------------------

struct Floor {
    // The same format and buffer layout as the program's video output; nothing reads it.
    vidora::FrameExchange frames;
    std::atomic<qint64> firstFrameMs{-1};

    static unsigned setup(void** opaque, char* chroma, unsigned* width, unsigned* height,
                          unsigned* pitches, unsigned* lines) {
        auto* self = static_cast<Floor*>(*opaque);
        std::memcpy(chroma, "I420", 4);
        const vidora::FrameLayout layout = self->frames.configure(*width, *height);
        for (int i = 0; i < vidora::kFramePlanes; ++i) {
            pitches[i] = layout.pitches[i];
            lines[i] = layout.lines[i];
        }
        return layout.valid() ? 1 : 0;
    }
    static void cleanup(void*) {}
    static void* lock(void* opaque, void** planes) {
        static_cast<Floor*>(opaque)->frames.backPlanes(planes);
        return nullptr;
    }
    static void display(void* opaque, void*) {
        auto* self = static_cast<Floor*>(opaque);
        qint64 none = -1;
        self->firstFrameMs.compare_exchange_strong(none, sinceMain.elapsed());
    }
};

bool pollUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int runFloor(const QString& disc, int seconds) {
    // The program's own engine arguments, silent.
    const char* arguments[] = {"--no-xlib", "--no-video-title-show", "--no-osd", "--aout=adummy",
                               "--quiet"};
    libvlc_instance_t* instance = libvlc_new(5, arguments);
    if (instance == nullptr) return 1;
    libvlc_media_player_t* player = libvlc_media_player_new(instance);
    Floor floor;
    libvlc_video_set_callbacks(player, &Floor::lock, nullptr, &Floor::display, &floor);
    libvlc_video_set_format_callbacks(player, &Floor::setup, &Floor::cleanup);
    const QByteArray locator = vidora::discLocator(disc).toUtf8();
    libvlc_media_t* media = libvlc_media_new_location(instance, locator.constData());
    libvlc_media_player_set_media(player, media);
    libvlc_media_player_play(player);

    int status = 1;
    // The menu, then its title, as the program's navigation pad would.
    if (pollUntil([&] { return floor.firstFrameMs >= 0; }, 20000) &&
        pollUntil([&] { return libvlc_media_player_get_length(player) > 0; }, 20000)) {
        const qint64 startupMs = floor.firstFrameMs;
        libvlc_media_player_navigate(player, libvlc_navigate_activate);
        if (pollUntil(
                [&] {
                    return libvlc_media_player_get_length(player) > 30000 &&
                           libvlc_media_player_get_time(player) >= kSteadyFromSecond * 1000;
                },
                30000)) {
            announceSteady();
            const double start = cpuSeconds();
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            report("floor", seconds, cpuSeconds() - start, startupMs);
            status = 0;
        }
    }
    libvlc_media_player_stop(player);
    libvlc_media_release(media);
    libvlc_media_player_release(player);
    libvlc_release(instance);
    return status;
}

// ---- the Qt modes --------------------------------------------------------------------------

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

// From the disc's menu into its title, and on to its steady part.
bool enterTitle(vidora::PlayerControl& player) {
    if (!runUntil([&] { return player.playing() && player.length() > 0; }, 20000)) return false;
    player.navigate(vidora::MenuKey::Activate);
    return runUntil([&] { return player.length() > 30 && player.time() >= kSteadyFromSecond; },
                    30000);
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

bool shown(QWidget* window) {
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// Notes the moment both windows are on screen and the video area paints a frame of the disc
// with nothing covering it.
class StartupWatch : public QObject {
public:
    StartupWatch(vidora::Program& program, vidora::VideoSurface* surface)
        : program_(program), surface_(surface) {
        surface_->installEventFilter(this);
    }
    qint64 doneMs() const { return doneMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (doneMs_ < 0 && watched == surface_ && event->type() == QEvent::Paint) {
            vidora::MainForm& main = program_.mainForm();
            if (surface_->hasFrame() && !program_.playback().covered() && shown(&main) &&
                program_.barLoaded() && shown(&program_.bar()))
                doneMs_ = sinceMain.elapsed();
        }
        return false;
    }

private:
    vidora::Program& program_;
    vidora::VideoSurface* surface_;
    qint64 doneMs_ = -1;
};

// Counts what the program draws while it is measured: paints of the video area, renders of
// the two skins, and updates of the main window's screen contents (each one a flush to the
// display), counted as the passes of the event loop in which the video or the main skin
// painted.
class DrawCounter : public QObject {
public:
    DrawCounter(vidora::Program& program, QWidget* surface) {
        surface->installEventFilter(this);
        surface_ = surface;
        if (auto* movie = qobject_cast<vidora::QmlSkinMovie*>(&program.mainForm().skin())) {
            playerHost_ = movie->hostWidget();
            playerHost_->installEventFilter(this);
        }
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { paintedThisPass_ = false; });
        int index = 0;
        for (vidora::SkinMovie* skin : {&program.mainForm().skin(), &program.bar().skin()}) {
            auto* movie = qobject_cast<vidora::QmlSkinMovie*>(skin);
            const int slot = index++;
            if (movie == nullptr) continue;
            connect(movie->hostWidget()->quickWindow(), &QQuickWindow::afterRendering, this,
                    [this, slot] { ++renders_[slot]; });
        }
    }
    void reset() { videoPaints_ = renders_[0] = renders_[1] = mainUpdates_ = 0; }
    QString text() const {
        return QStringLiteral(" video_paints=%1 player_renders=%2 gui_renders=%3 main_updates=%4")
            .arg(videoPaints_)
            .arg(renders_[0])
            .arg(renders_[1])
            .arg(mainUpdates_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (watched == surface_) ++videoPaints_;
        if ((watched == surface_ || watched == playerHost_) && !paintedThisPass_) {
            paintedThisPass_ = true;
            ++mainUpdates_;
        }
        return false;
    }

private:
    QObject* surface_;
    QObject* playerHost_ = nullptr;
    bool paintedThisPass_ = false;
    int videoPaints_ = 0;
    int mainUpdates_ = 0;
    int renders_[2] = {0, 0};
};

int runTick(int seconds) {
    QWidget window;
    window.resize(385, 283);
    window.show();
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &window, [] {});
    tick.start();
    runFor(3);  // start-up settles
    const double start = cpuSeconds();
    runFor(seconds);
    report("tick", seconds, cpuSeconds() - start, -1);
    return 0;
}

int runControl(const QString& disc, int seconds) {
    vidora::LinuxDiscDevices devices;
    vidora::VlcPlayer player(devices, {QStringLiteral("--aout=adummy"), QStringLiteral("--quiet")});
    QWidget window;
    window.resize(385, 283);
    player.widget()->setParent(&window);
    player.widget()->setGeometry(0, 0, 385, 283);
    window.show();
    player.addTarget(vidora::discLocator(disc), {}, vidora::PlayerControl::kReplacePlaylist, 0);
    player.play();
    if (!enterTitle(player)) return 1;
    announceSteady();
    const double start = cpuSeconds();
    runFor(seconds);
    report("control", seconds, cpuSeconds() - start, -1);
    return 0;
}

// A private copy of the program folder with settings that need no first-start message.
QString prepareProgramFolder(const QTemporaryDir& folder, const QString& programFolder) {
    copyFolder(programFolder, folder.path());
    vidora::AppSettings settings;
    settings.languageFile = QStringLiteral("English.ini");
    settings.snapshotPath = folder.path();
    vidora::writeSettingsFile(folder.path() + QStringLiteral("/Config.cfg"), settings);
    return folder.path();
}

int runProgram(const QString& mode, const QString& folder, const QString& disc, int seconds) {
    vidora::LinuxPlatform desktop(folder);
    vidora::Program program(desktop.platform());
    const bool playing = mode == QLatin1String("program");

    if (!program.start(playing ? disc : QString())) return 1;
    // Start-up returns before the event loop paints anything: the watch sees the first paint.
    std::unique_ptr<StartupWatch> watch;
    if (playing) {
        auto* surface = program.player().widget()->findChild<vidora::VideoSurface*>();
        if (surface == nullptr) return 1;
        watch = std::make_unique<StartupWatch>(program, surface);
    }
    qint64 startupMs = -1;
    if (playing) {
        if (!runUntil([&] { return watch && watch->doneMs() >= 0; }, 30000)) return 1;
        startupMs = watch->doneMs();
        if (!enterTitle(program.player())) return 1;
    } else {
        runFor(3);  // start-up settles
    }
    DrawCounter counter(program, program.player().widget()->findChild<vidora::VideoSurface*>());
    announceSteady();
    const double start = cpuSeconds();
    const long long switchesBefore = contextSwitches();
    runFor(seconds);
    const double cpu = cpuSeconds() - start;
    // Includes the run's own end: one timer, one wake-up.
    const QString switches =
        QStringLiteral(" context_switches=%1").arg(contextSwitches() - switchesBefore);
    report(playing ? "program" : "idle", seconds, cpu, startupMs, counter.text() + switches);
    return 0;
}

// Stop and Play, `count` times, each Play waiting for the disc's picture on screen and two
// seconds of playing: what the program holds after each disc start.
int runCycles(const QString& folder, const QString& disc, int count) {
    vidora::LinuxPlatform desktop(folder);
    vidora::Program program(desktop.platform());
    if (!program.start(disc)) return 1;
    auto* surface = program.player().widget()->findChild<vidora::VideoSurface*>();
    if (surface == nullptr) return 1;
    const vidora::PlaybackState& state = program.playback();
    const auto pictureShown = [&] {
        return program.player().playing() && surface->hasFrame() && !state.covered();
    };
    if (!runUntil(pictureShown, 30000)) return 1;
    runFor(2);
    QStringList rss{QString::number(rssMb(), 'f', 0)};
    const double first = rssMb();
    for (int cycle = 0; cycle < count; ++cycle) {
        program.mainForm().stopButton_Click();
        if (!runUntil([&] { return !program.player().playing() && state.covered(); }, 30000))
            return 1;
        program.mainForm().playButton_Click();
        if (!runUntil(pictureShown, 30000)) return 1;
        runFor(2);
        rss << QString::number(rssMb(), 'f', 0);
    }
    std::printf("mode=cycles cycles=%d rss_mb=%s growth_mb=%.0f peak_rss_mb=%.0f\n", count,
                qPrintable(rss.join(QLatin1Char(','))), rssMb() - first, peakRssMb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sinceMain.start();
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: playback_cpu <floor|control|program|idle|tick|cycles> <program "
                     "folder> <disc> [seconds]\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    const QString disc = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 40;
    if (seconds <= 0) return 2;

    if (mode == QLatin1String("floor")) return runFloor(disc, seconds);

    // The program's start-up is timed from here, as main() would start it, after the copy of
    // its folder.
    QTemporaryDir folder;
    QTemporaryDir runtime;
    if (mode == QLatin1String("program") || mode == QLatin1String("idle") ||
        mode == QLatin1String("cycles")) {
        prepareProgramFolder(folder, programFolder);
        // A runtime folder of its own: a Vidora running elsewhere holds the instance lock of
        // the user's.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    sinceMain.restart();
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("VIDORA_PLAYER_ARGS", "--aout=adummy --quiet");
    vidora::Application app(argc, argv);
    if (mode == QLatin1String("control")) return runControl(disc, seconds);
    if (mode == QLatin1String("tick")) return runTick(seconds);
    if (mode == QLatin1String("program") || mode == QLatin1String("idle"))
        return runProgram(mode, folder.path(), disc, seconds);
    if (mode == QLatin1String("cycles")) return runCycles(folder.path(), disc, seconds);
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
