#include "skin/DvdBarForm.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "app/StartupFiles.h"
#include "app/WindowPlacement.h"
#include "drives/DiscStart.h"
#include "drives/TrayDoor.h"
#include "platform/UserFolders.h"
#include "playback/PlaybackState.h"
#include "player/PlayerControl.h"
#include "skin/Hooking.h"
#include "skin/HotkeyEmulation.h"
#include "skin/SkinVariableNames.h"
#include "skin/VideoWindowReturn.h"
#include "skinhost/SkinMovie.h"

#include <array>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace vidora {

namespace {
constexpr QSize kClientSize{485, 301};
constexpr QSize kGuiSize{486, 300};
}  // namespace

dvdBarForm::dvdBarForm(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral("Vidora"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kClientSize);
    guiOwner_ = program_.platform().makeSkin(kGuiSize);
    gui = guiOwner_.get();
    gui->widget()->setParent(this);
    gui->widget()->setObjectName(QStringLiteral("gui"));
    gui->widget()->setGeometry(QRect(QPoint(0, 0), kGuiSize));
    connect(gui, &SkinMovie::fsCommand, this, &dvdBarForm::gui_FSCommand);
    hotkeys_ = std::make_unique<HotkeyEmulation>(program_.player());
    followPlayback();
}

void dvdBarForm::followPlayback() {
    const PlaybackState& state = program_.playback();
    connect(&state, &PlaybackState::timeChanged, this, &dvdBarForm::writeTime);
    connect(&state, &PlaybackState::volumeChanged, this, &dvdBarForm::writeVolumeText);
    for (auto changed : {&PlaybackState::mutedChanged, &PlaybackState::discLoadedChanged,
                         &PlaybackState::transportEnabledChanged})
        connect(&state, changed, this, &dvdBarForm::writeSkinState);
    connect(&state, &PlaybackState::activityChanged, this, &dvdBarForm::writeSkinState);
    connect(&program_.discStart(), &DiscStart::discNamed, this,
            [this](const QString& caption) { gui->setVariable(skinvars::kDiscName, caption); });
    connect(&program_.trayDoor(), &TrayDoor::moved, this, [this] {
        gui->setVariable(skinvars::kDiscName, QStringLiteral("<No DVD drive is selected>"));
    });
    // The skin's changes go out with the video's frames, not between them.
    connect(&program_.player(), &PlayerControl::videoFrame, this, [this] { gui->videoFrame(); });
}

dvdBarForm::~dvdBarForm() = default;

void dvdBarForm::Form_Load() {
    StartHook();
    try {
        gui->setMovie(program_.platform().folders->tempFolder() + QStringLiteral("/~vidora.tmp"));
    } catch (const SkinLoadError& error) {
        // The movie is assembled from the stored pieces: those are what the user can restore.
        const QString resources = program_.appDir() + QStringLiteral("/Resources/");
        throw damagedSkin(QStringLiteral("The control bar's skin (%1gui.hdr and %1gui.bdy) "
                                         "cannot be loaded. ")
                              .arg(resources)
                              .toStdString() +
                          error.what());
    }
    // Placed from the full screen size, not the work area; the main window then places both.
    move(placeWindows(QGuiApplication::primaryScreen()->geometry(), size(), QSize()).bar.topLeft());
    writeVolumeText();
    writeSkinState();
    program_.trayDoor().reset();
}

void dvdBarForm::writeTime() {
    const PlaybackState& state = program_.playback();
    gui->setVariable(skinvars::kTimeElapsed,
                     state.loading() ? program_.caption(keys::kLoading) : state.timeText());
}

void dvdBarForm::writeVolumeText() {
    gui->setVariable(skinvars::kVolumeText, program_.caption(keys::kVolume) + QLatin1Char(' ') +
                                                QString::number(program_.playback().volume()));
}

void dvdBarForm::writeSkinState() {
    const PlaybackState& state = program_.playback();
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    gui->setVariable(skinvars::kMuted, flag(state.muted()));
    // Play does something once a disc is loaded; a snapshot needs a picture.
    gui->setVariable(skinvars::kPlayEnabled, flag(state.discLoaded()));
    gui->setVariable(skinvars::kSnapshotEnabled, flag(state.transportEnabled()));
    // The play and pause buttons show which of the two the disc is in.
    gui->setVariable(skinvars::kBarPlayState, playStateText(state.activity()));
}

namespace {

// The control bar's buttons by the command they raise, and their tooltips.
struct Tip {
    const char* command;
    Caption caption;
};
constexpr std::array<Tip, 23> kTips{{
    {"ID_FS _about", keys::kTipAbout},
    {"option", keys::kTipOptions},
    {"ID_FS_mini", keys::kTipMinimize},
    {"ID_FS_exit", keys::kTipExit},
    {"rewind", keys::kTipRewind},
    {"stop", keys::kTipStop},
    {"play", keys::kTipPlay},
    {"pause", keys::kTipPause},
    {"ff", keys::kTipForward},
    {"navup", keys::kTipNavUp},
    {"navdown", keys::kTipNavDown},
    {"navleft", keys::kTipNavLeft},
    {"navright", keys::kTipNavRight},
    {"enter", keys::kTipEnter},
    {"drivers", keys::kTipDrives},
    {"open", keys::kTipTray},
    {"snapshot", keys::kTipSnapshot},
    {"fullscreen", keys::kTipFullScreen},
    {"vol-", keys::kTipVolumeDown},
    {"mute", keys::kTipMute},
    {"vol+", keys::kTipVolumeUp},
    {"tracks", keys::kTipTracks},
    {"snapshots", keys::kTipSnapshotMenu},
}};

}  // namespace

void dvdBarForm::writeTooltips() {
    for (const Tip& tip : kTips)
        gui->setVariable(skinvars::kTipPrefix + QLatin1String(tip.command),
                         program_.caption(tip.caption));
    gui->setVariable(skinvars::kVolumeName, program_.caption(keys::kVolume));
}

void dvdBarForm::retranslate() {
    gui->setHostTexts(program_.skinHostTexts());
    writeTooltips();
    writeVolumeText();
    writeTime();
}

void dvdBarForm::StartHook() {
    hookFlashWindow(program_.hooking, this, HookGuiWindow, true);
}

void dvdBarForm::StopHook() {
    hookFlashWindow(program_.hooking, this, HookGuiWindow, false);
}

void dvdBarForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    Form_Paint();
}

void dvdBarForm::Form_Paint() {
    // A minimised bar can still be painted (Wayland, offscreen): the rule looks at its state.
    MainForm& main = program_.mainForm();
    if (videoWindowReturns(windowState(), main.isVisible())) main.show();
}

void dvdBarForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void dvdBarForm::Form_Resize() {
    // Restoring the bar from the taskbar brings the hidden video window back with it.
    MainForm& main = program_.mainForm();
    if (videoWindowReturns(windowState(), main.isVisible())) main.show();
}

void dvdBarForm::closeEvent(QCloseEvent* event) {
    // The main window's shutdown asks for the bar to close again: that nested request has no
    // further effect.
    if (unloading_) {
        event->accept();
        return;
    }
    unloading_ = true;
    Form_Unload();
    event->accept();
    unloading_ = false;
    // A video window hidden with the bar minimised has no way back once the bar is gone: close
    // it too rather than leave a program running without a window.
    // If a disc is still loading the video window refuses to close; the program ends anyway.
    MainForm& main = program_.mainForm();
    if (main.isHidden() && !main.close()) program_.platform().endProcess(0);
}

void dvdBarForm::Form_Unload() {
    int cancel = 0;  // the bar's own closing is never cancelled
    program_.mainForm().Form_Unload(cancel);
    StopHook();
}

void DragWindow(QWidget* window) {
    if (window == nullptr) return;
    if (QWindow* handle = window->windowHandle()) handle->startSystemMove();
}

}  // namespace vidora
