#pragma once

#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QMenu;

namespace vidora {

class Program;
class PlayerControl;
class SkinMovie;
class KeyboardRouter;
class FramePacedUpdates;
class FullScreenBar;
enum class KeyCommand;

// The video window: the skin movie `player` framing the video area `stage`, with the black
// cover `logoHide` above the video while nothing plays. The transport controls under the skin
// are real widgets that show the playback state (PlaybackState) and take clicks. What a click,
// a skin command or a key does is the logic objects' (Transport, ProgressTick, TrackChoices,
// DiscStart); the window's procedures keep their names as the entry points that reach them.
class MainForm : public QWidget {
    Q_OBJECT
public:
    // Creating the main window shows the splash.
    explicit MainForm(Program& program);
    ~MainForm() override;
    // Start-up. Returns false when another instance runs and this one must end.
    bool Form_Load(const QString& commandLine);
    // Shutdown; sets `cancel` to 1 to refuse (while a disc is loading).
    void Form_Unload(int& cancel);
    void StartHook();
    void StopHook();
    // The texts of the active language.
    void retranslate();

    // The transport buttons, the volume slider, the progress bar and the progress timer.
    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void ffButton_Click();
    void rewindButton_Click();
    void muteStatus_Click();
    void volumeSlider_MouseMove(int button, int shift, int x, int y);
    void movieProgress_MouseDown(int button, int shift, int x, int y);
    void movieTimer_Timer();
    // Full screen on or off (the Edit menu, the F key, a double click, the skins).
    void FullScreen();
    // One frame forward; pauses a playing disc.
    void FrameStep();
    // Shows the options dialog modally, then refreshes the translated texts.
    void optionsMenuCommand_Click();

    // The tracks menu's entries, and the menu itself at `at` (global coordinates).
    void AudioTrack_Click(int id);
    void SubtitleTrack_Click(int id);
    void Chapter_Click(int index);
    void ShowTracksMenu(const QPoint& at);
    void FillTracksMenu(QMenu* menu);

    // The keyboard, the wheel and double clicks of both windows and the full-screen video
    // (app/KeyDown.cpp); each runs what the matching skin button runs.
    void KeyDown(KeyCommand command);
    // The wheel over the video: `notches` steps of the volume, up when positive.
    void VideoWheel(int notches);

    // Commands of the main skin (skin/PlayerCommands.cpp).
    void player_FSCommand(const QString& command, const QString& args);

    // A snapshot of the frame on screen.
    void Snapshot();
    // A burst of consecutive frames from the one on screen.
    void Burst();
    // A thumbnail sheet of the title that plays, with a progress dialog that can cancel it.
    void MakeSheet();
    // The snapshot menu (a snapshot, a burst, a thumbnail sheet) at `at` (global coordinates).
    void ShowSnapshotMenu(const QPoint& at);
    void FillSnapshotMenu(QMenu* menu);

    // The main skin, for the tools and tests that look at what it shows.
    SkinMovie& skin() { return *player; }

    // muteStatus's caption, in the symbol font the skins' buttons stand for: sound on or muted.
    static inline const QString kSoundOnGlyph = QStringLiteral("U");
    static inline const QString kMutedGlyph = QStringLiteral("V");

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void assembleControlBarMovie();
    void recoverSettings(const QString& commandLine);
    // The window follows the playback state and the disc start.
    void followPlayback();
    void showTime();
    void reportSnapshotNotWritten(const QString& folder, bool diskFull);
    void showSnapshotError(const QString& text);
    // The notice of a snapshot that delivered nothing into `folder`.
    QString snapshotFailure(const QString& folder) const;

    Program& program_;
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
    QSlider* volumeSlider;
    QProgressBar* movieProgress;
    QLabel* timeElapsed;
    QTimer* movieTimer;
    bool tickSleeps_ = false;  // the tick stopped movieTimer while idle
    QLabel* idleHint;          // on the black cover

    std::unique_ptr<SkinMovie> playerOwner_;
    std::unique_ptr<KeyboardRouter> keyboard_;
    FramePacedUpdates* pacedUpdates_ = nullptr;  // a child of this window
    FullScreenBar* fullScreenBar_ = nullptr;     // likewise, lent to the player in full screen
};

}  // namespace vidora
