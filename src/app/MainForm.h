#pragma once

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QTranslator;

namespace vidora {

class Program;
class PlayerControl;
class SkinMovie;
struct AppSettings;
class KeyboardRouter;
class FramePacedUpdates;
enum class KeyCommand;

// The video window: the skin movie `player` framing the video area `stage`, with the black
// cover `logoHide` above the video while nothing plays. The transport controls under the skin
// are real widgets: their enabled state and captions are the program's state.
class MainForm : public QWidget {
    Q_OBJECT
public:
    // app/MainForm.cpp: the window, start-up and shutdown.
    // Creating the main window shows the splash.
    explicit MainForm(Program& program);
    ~MainForm() override;
    // Start-up. Returns false when another instance runs and this one must end.
    bool Form_Load(const QString& commandLine);
    // Shutdown; sets `cancel` to 1 to refuse (while a disc is loading).
    void Form_Unload(int& cancel);
    void StartHook();
    void StopHook();
    // The snapshot folder when none is set: the desktop folder, or where the desktop folder
    // does not exist the pictures folder, else the home folder. Never empty.
    QString DefaultSnapshotFolder() const;
    QString GetWallpaperFolder() const;
    // Keeps the screen saver away (true) while a disc plays with the setting on, or lets it
    // back (false). Only a change reaches the desktop.
    void InhibitScreenSaver(bool inhibit);
    // True while the time label shows the loading text of the current language.
    bool isLoading() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void assembleControlBarMovie();
    void recoverSettings(const QString& commandLine);

public:
    // settings/MainFormSettings.cpp: the settings file and the player options.
    void LoadConfigurations();
    // Replaces the settings file with `settings`; throws SettingsWriteError.
    void WriteConfiguration(const AppSettings& settings);
    void SaveOptions();

    // lang/ApplyLanguage.cpp: the texts of the chosen language.
    void ApplyLanguage();
    void writeTooltips();

private:
    void applyQtLanguage();

public:
    // drives/DiscSelection.cpp: a disc start from a drive root path (the command line, or a
    // restart), and the engine giving up on a disc.
    void PlayDVD(const QString& driveRoot);

private:
    void onPlaybackFailed();

public:
    // playback/Transport.cpp: the transport buttons, volume, full screen, and the skins'
    // time text and transport state.
    void SetTransportEnabled(bool enabled);
    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void ffButton_Click();
    void rewindButton_Click();
    void muteStatus_Click();
    void volumeSlider_MouseMove(int button, int shift, int x, int y);
    void FullScreen();
    // Shows the options dialog modally, then refreshes the translated texts.
    void optionsMenuCommand_Click();
    // One frame forward; pauses a playing disc.
    void FrameStep();
    // The time text in both the label and the control bar.
    void setTimeText(const QString& text);
    // The mute state, the transport state and the tooltips in the skins.
    void writeSkinState();

    // playback/Progress.cpp: the progress tick, the time display, the knob and seeking.
    void movieTimer_Timer();
    void movieProgress_MouseDown(int button, int shift, int x, int y);
    void resetKnob();

private:
    // After a seek or a frame step while paused, the next ticks show the position on screen.
    void refreshWhilePaused();
    void writeTimeAndKnob(float position);

public:
    // playback/Tracks.cpp: audio tracks, subtitles and chapters of the running title.
    void AudioTrack_Click(int id);
    void SubtitleTrack_Click(int id);
    void Chapter_Click(int index);
    void NextAudioTrack();
    void NextSubtitleTrack();
    void StepChapter(int delta);
    // The pop-up menu of audio tracks, subtitles and chapters at `at` (global coordinates).
    void ShowTracksMenu(const QPoint& at);
    void FillTracksMenu(QMenu* menu);

    // app/KeyDown.cpp: the keyboard, the wheel and double clicks of both windows and the
    // full-screen video; each runs the procedure the matching skin button runs.
    void KeyDown(KeyCommand command);
    // The wheel over the video: `notches` steps of the volume, up when positive.
    void VideoWheel(int notches);

    // skin/PlayerCommands.cpp: commands of the main skin.
    void player_FSCommand(const QString& command, const QString& args);

    // snapshot/Snapshot.cpp: snapshots.
    void Snapshot();

private:
    // The folder the next snapshot goes into, from the settings in memory: the snapshot
    // folder, or for the clipboard and the wallpaper their staging folder. Empty when no
    // staging folder can be found.
    QString snapshotDestination() const;
    void reportSnapshotNotWritten(const QString& folder, bool diskFull);
    void showSnapshotError(const QString& text);
    // The notice of a snapshot that delivered nothing into `folder`.
    QString snapshotFailure(const QString& folder) const;

public:
    // The window's parts.
    PlayerControl* stage = nullptr;
    SkinMovie* player = nullptr;
    QWidget* logoHide;
    QPushButton* playButton;
    QPushButton* pauseButton;
    QPushButton* stopButton;
    QPushButton* rewindButton;
    QPushButton* ffButton;
    QPushButton* muteStatus;
    // muteStatus's caption, in the symbol font the skins' buttons stand for: sound on or muted.
    static inline const QString kSoundOnGlyph = QStringLiteral("U");
    static inline const QString kMutedGlyph = QStringLiteral("V");
    QSlider* volumeSlider;
    QProgressBar* movieProgress;
    QLabel* timeElapsed;
    QTimer* movieTimer;
    QLabel* idleHint;  // on the black cover

private:
    Program& program_;
    std::unique_ptr<PlayerControl> stageOwner_;
    std::unique_ptr<SkinMovie> playerOwner_;
    bool configOpened_ = false;
    // Set by the player while a snapshot key press could not write its file.
    struct SnapshotFailure {
        QString folder;
        bool diskFull;
    };
    std::optional<SnapshotFailure> snapshotFailure_;
    bool screenSaverInhibited_ = false;
    // What the progress timer last formatted, so that a tick that finds the same time and
    // position builds no new text: the time changes once a second, the tick runs every 10 ms.
    struct ProgressTexts {
        int time = -1;
        int length = -1;
        QString timeText;
        float position = -2.0f;
        QString knobText;
    };
    ProgressTexts progressTexts_;
    int pausedRefreshTicks_ = 0;
    int writtenLength_ = -1;
    std::unique_ptr<KeyboardRouter> keyboard_;
    FramePacedUpdates* pacedUpdates_ = nullptr;  // a child of this window
    std::unique_ptr<QTranslator> qtTranslator_;
};

}  // namespace vidora
