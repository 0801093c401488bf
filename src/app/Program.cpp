#include "app/Program.h"

#include "app/MainForm.h"
#include "capture/CaptureSettingsFile.h"
#include "capture/StillWriter.h"
#include "drives/DiscStart.h"
#include "drives/TrayDoor.h"
#include "platform/WholeFile.h"
#include "playback/DiscResume.h"
#include "playback/MediaSession.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/ScreenSaverRule.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"
#include "player/TargetOptions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsEdit.h"
#include "settings/SettingsStore.h"
#include "shell/AboutForm.h"
#include "skin/DvdBarForm.h"
#include "snapshot/SnapshotBurst.h"
#include "snapshot/SnapshotFolders.h"
#include "snapshot/SnapshotTaker.h"
#include "snapshot/SnapshotWriter.h"
#include "snapshot/ThumbnailSheet.h"

#include <QApplication>

#include <utility>

namespace vidora {

namespace {
// How often a handed-over disc looks again whether the dialog in its way has closed.
constexpr int kHandoverRetryMs = 200;
}  // namespace

Program::Program(Platform platform)
    : platform_(std::move(platform)),
      language_(platform_.appDir, appSettings, platform_.settingsDir) {
    if (platform_.mediaControls == nullptr) platform_.mediaControls = &noMediaControls_;
    if (platform_.instanceChannel == nullptr) platform_.instanceChannel = &noInstanceChannel_;
    handoverRetry_.setInterval(kHandoverRetryMs);
    QObject::connect(&handoverRetry_, &QTimer::timeout, [this] { playHandedOver(); });
    player_ = platform_.makePlayer();
    playback_ = std::make_unique<PlaybackState>();
    screenSaverRule_ = std::make_unique<ScreenSaverRule>(platform_.screenSaver, appSettings);
    progress_ = std::make_unique<ProgressTick>(*player_, *playback_, *screenSaverRule_);
    transport_ =
        std::make_unique<Transport>(*player_, *platform_.waits, *playback_, *progress_, language_);
    tracks_ = std::make_unique<TrackChoices>(*player_, *progress_, language_);
    settingsStore_ = std::make_unique<SettingsStore>(settingsDir(), appSettings, playerOptions,
                                                     *platform_.folders);
    discResume_ = std::make_unique<DiscResume>(*player_, *playback_, *progress_, *transport_,
                                               *platform_.messages, *platform_.discDevices,
                                               language_, settingsDir());
    discStart_ = std::make_unique<DiscStart>(*this);
    settingsEdit_ = std::make_unique<SettingsEdit>(*this);
    trayDoor_ = std::make_unique<TrayDoor>(*this);
    snapshots_ = std::make_unique<SnapshotTaker>(*this);
    stillSink = [this](const QImage& picture, const StillOrigin& origin) {
        // In the snapshot folder whatever the snapshot target: a burst or a sheet is no picture
        // for the clipboard or the desktop.
        const QString folder = appSettings.snapshotPath.isEmpty()
                                   ? defaultSnapshotFolder(*platform_.folders)
                                   : appSettings.snapshotPath;
        const QString file = writeStill(picture, origin, captureSettings(), folder);
        if (file.isEmpty())
            throw FileWriteError(folder, QStringLiteral("the picture cannot be encoded"), false);
        return file;
    };
    burst_ = std::make_unique<SnapshotBurst>(*this);
    sheet_ = std::make_unique<ThumbnailSheet>(*this);
    mediaSession_ = std::make_unique<MediaSession>(*player_, *playback_, *transport_, *progress_,
                                                   *tracks_, *platform_.mediaControls);
    QObject::connect(discStart_.get(), &DiscStart::discNamed, mediaSession_.get(),
                     [session = mediaSession_.get()](const QString&, const QString& name) {
                         session->setDiscName(name);
                     });
    mediaSession_->raiseWindows = [this] { bringForward(); };
    // As the control bar's exit button.
    mediaSession_->quitProgram = [this] {
        bar().gui_FSCommand(QStringLiteral("ID_FS_exit"), QString());
    };
}

Program::~Program() {
    // The windows go before the state they refer to.
    about_.reset();
    options_.reset();
    for (const QPointer<OptionsDialog>& unloaded : unloadedOptions_) delete unloaded.data();
    // No command of the desktop's media controls reaches the windows or the logic once they go.
    mediaSession_.reset();
    bar_.reset();
    mainForm_.reset();
    sheet_.reset();
    burst_.reset();
    snapshots_.reset();
    trayDoor_.reset();
    settingsEdit_.reset();
    discStart_.reset();
    discResume_.reset();
    settingsStore_.reset();
    tracks_.reset();
    transport_.reset();
    progress_.reset();
    screenSaverRule_.reset();
    playback_.reset();
    player_.reset();
}

bool Program::start(const QString& commandLine) {
    mainForm_ = std::make_unique<MainForm>(*this);
    if (!mainForm_->Form_Load(commandLine)) return false;
    mainForm_->show();
    mediaSession_->start();
    return true;
}

void Program::bringForward() {
    // The control bar first: the main window sits on top of it.
    if (bar_) {
        if (bar_->isMinimized()) bar_->showNormal();
        bar_->raise();
    }
    if (mainForm_) {
        mainForm_->show();
        mainForm_->raise();
        mainForm_->activateWindow();
    }
}

void Program::receiveHandover(const QString& argument) {
    bringForward();
    if (argument.isEmpty()) return;
    pendingHandover_ = argument;
    playHandedOver();
}

void Program::playHandedOver() {
    // A modal loop runs the command that opened it: the disc starts once that has returned.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        handoverRetry_.start();
        return;
    }
    handoverRetry_.stop();
    if (!pendingHandover_) return;
    const QString argument = *std::exchange(pendingHandover_, std::nullopt);
    // Untrusted as a command line is: only a path that names a disc starts anything.
    discStart_->play(argument);
}

SkinHostTexts Program::skinHostTexts() const {
    return {caption(keys::kReloadSkin), caption(keys::kAboutSkinEngine), caption(keys::kSkinEngine),
            caption(keys::kSkinEngineVersions)};
}

void Program::applyLanguage() {
    options().retranslate();
    about().Form_Load();
    if (mainForm_) mainForm_->retranslate();
    if (bar_) bar_->retranslate();
    qtLanguage_.apply(packFileName(appSettings.languageFile));
}

dvdBarForm& Program::bar() {
    if (!bar_) {
        bar_ = std::make_unique<dvdBarForm>(*this);
        bar_->Form_Load();
    }
    return *bar_;
}

OptionsDialog& Program::options() {
    if (!options_) options_ = std::make_unique<OptionsDialog>(*this);
    return *options_;
}

void Program::unloadOptions() {
    if (!options_) return;
    OptionsDialog* dialog = options_.release();
    unloadedOptions_.removeAll(nullptr);
    unloadedOptions_.append(dialog);
    dialog->hide();
    dialog->deleteLater();
}

AboutForm& Program::about() {
    if (!about_) about_ = std::make_unique<AboutForm>(*this);
    return *about_;
}

void Program::unloadAbout() {
    if (!about_) return;
    // Hiding ends the window's modal loop if it runs one; the window goes once that loop has
    // returned, as its own button may be what unloads it.
    AboutForm* form = about_.release();
    form->hide();
    form->deleteLater();
}

CaptureSettings Program::captureSettings() const {
    return readCaptureSettings(settingsStore_->captureFile());
}

}  // namespace vidora
