#pragma once

#include "capture/CaptureSettings.h"
#include "drives/DriveState.h"
#include "lang/LanguageReader.h"
#include "lang/QtLanguage.h"
#include "platform/InstanceChannel.h"
#include "platform/MediaControls.h"
#include "platform/Platform.h"
#include "settings/AppSettings.h"
#include "skin/Hooking.h"
#include "skinhost/SkinMovie.h"
#include "snapshot/StillSink.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

namespace vidora {

class MainForm;
class dvdBarForm;
class OptionsDialog;
class AboutForm;
class PlayerControl;
class PlaybackState;
class ScreenSaverRule;
class ProgressTick;
class Transport;
class TrackChoices;
class SettingsStore;
class SettingsEdit;
class DiscStart;
class TrayDoor;
class SnapshotTaker;
class SnapshotBurst;
class ThumbnailSheet;
class MediaSession;
class DiscResume;

// The composition root: owns the platform services, the player, the logic objects (what the
// program does with a disc, owning no widget) and the windows that show them. One per process;
// every test makes a fresh one.
class Program {
public:
    // Makes the player and the logic objects; the windows come with start().
    explicit Program(Platform platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window (which shows the splash) and runs its start-up with the command
    // line; shows the main window afterwards. Returns false when the program must end now
    // (another instance is running).
    bool start(const QString& commandLine);

    Platform& platform() { return platform_; }
    const QString& appDir() const { return platform_.appDir; }
    // Where Config.cfg and errorlog.txt live: the program folder or the user's own folder.
    const QString& settingsDir() const {
        return platform_.settingsDir.isEmpty() ? platform_.appDir : platform_.settingsDir;
    }

    // The translated text of a key from the active language pack, or the English default.
    QString caption(const Caption& text) const { return language_.SetCaptionfromINI(text); }
    const LanguageReader& language() const { return language_; }

    // The player behind the video area, and the logic objects.
    PlayerControl& player() { return *player_; }
    PlaybackState& playback() { return *playback_; }
    ScreenSaverRule& screenSaverRule() { return *screenSaverRule_; }
    ProgressTick& progress() { return *progress_; }
    Transport& transport() { return *transport_; }
    TrackChoices& tracks() { return *tracks_; }
    SettingsStore& settingsStore() { return *settingsStore_; }
    SettingsEdit& settingsEdit() { return *settingsEdit_; }
    DiscStart& discStart() { return *discStart_; }
    TrayDoor& trayDoor() { return *trayDoor_; }
    SnapshotTaker& snapshots() { return *snapshots_; }
    SnapshotBurst& burst() { return *burst_; }
    ThumbnailSheet& sheet() { return *sheet_; }

    // The skin host's own texts in the active language.
    SkinHostTexts skinHostTexts() const;
    MediaSession& mediaSession() { return *mediaSession_; }
    DiscResume& discResume() { return *discResume_; }

    // Both windows come forward: a minimized control bar is restored, a hidden main window shown.
    void bringForward();
    // A second start's argument reached this program: it comes forward, and the disc the
    // argument names starts as one on the command line does, once no dialog or menu is open.
    void receiveHandover(const QString& argument);

    // Shows every loaded window (loading the options dialog and the About window) in the
    // language of the settings, Qt's own dialogs included.
    void applyLanguage();

    MainForm& mainForm() { return *mainForm_; }
    // The control bar loads on its first use.
    dvdBarForm& bar();
    bool barLoaded() const { return bar_ != nullptr; }
    // The options dialog (owner of the menus) is created hidden on its first use.
    OptionsDialog& options();
    OptionsDialog* optionsIfLoaded() { return options_.get(); }
    // Unloads the options dialog with its menus. It is deleted once the event loop is back,
    // since the command that unloads it, or a pop-up menu of it, may still be running.
    void unloadOptions();
    // The About window loads (hidden, with the texts of the language then active) on its first
    // use after it was unloaded.
    AboutForm& about();
    AboutForm* aboutIfLoaded() { return about_.get(); }
    // Closes the About window if it is loaded and forgets it; its next use loads it afresh.
    void unloadAbout();

    AppSettings appSettings;
    QStringList playerOptions;
    DriveState drives;
    HookingState hooking;
    // The capture settings as their file holds them now (the defaults where it holds none).
    CaptureSettings captureSettings() const;
    // Where bursts and thumbnail sheets put their pictures, one file each: the snapshot folder,
    // named, encoded and described as the capture settings say (writeStill).
    StillSink stillSink;

private:
    // Starts the handed-over disc once no dialog or menu is open.
    void playHandedOver();

    Platform platform_;
    NullMediaControls noMediaControls_;      // for a platform that names none
    NullInstanceChannel noInstanceChannel_;  // likewise
    // A handed-over disc waits here while a dialog or a menu is open.
    std::optional<QString> pendingHandover_;
    QTimer handoverRetry_;
    LanguageReader language_;
    // The logic refers to the player, the windows to both: they go in the opposite order.
    std::unique_ptr<PlayerControl> player_;
    std::unique_ptr<PlaybackState> playback_;
    std::unique_ptr<ScreenSaverRule> screenSaverRule_;
    std::unique_ptr<ProgressTick> progress_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<TrackChoices> tracks_;
    std::unique_ptr<SettingsStore> settingsStore_;
    std::unique_ptr<SettingsEdit> settingsEdit_;
    std::unique_ptr<DiscResume> discResume_;
    std::unique_ptr<DiscStart> discStart_;
    std::unique_ptr<TrayDoor> trayDoor_;
    std::unique_ptr<SnapshotTaker> snapshots_;
    std::unique_ptr<SnapshotBurst> burst_;
    std::unique_ptr<ThumbnailSheet> sheet_;
    std::unique_ptr<MediaSession> mediaSession_;
    QtLanguage qtLanguage_;
    std::unique_ptr<MainForm> mainForm_;
    std::unique_ptr<dvdBarForm> bar_;
    std::unique_ptr<OptionsDialog> options_;
    QList<QPointer<OptionsDialog>> unloadedOptions_;
    std::unique_ptr<AboutForm> about_;
};

}  // namespace vidora
