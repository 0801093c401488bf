#include "app/MainForm.h"

#include "platform/Logging.h"

#include "app/AccessibleTree.h"
#include "app/FormControls.h"
#include "app/FramePacedUpdates.h"
#include "app/FullScreenBar.h"
#include "app/KeyboardRouter.h"

#include "app/Program.h"
#include "app/StartupFiles.h"
#include "app/WindowPlacement.h"
#include "drives/DiscStart.h"
#include "platform/FreedMemory.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/Splash.h"
#include "platform/UserFolders.h"
#include "playback/DiscResume.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/ScreenSaverRule.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLog.h"
#include "settings/SettingsStore.h"
#include "skin/DvdBarForm.h"
#include "skin/Hooking.h"
#include "skin/SkinVariableNames.h"
#include "skinhost/SkinMovie.h"
#include "snapshot/SnapshotFolders.h"
#include "snapshot/SnapshotLog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

VIDORA_LOGGING_CATEGORY(lcApp, "vidora.app")

namespace vidora {

namespace {
constexpr QSize kPlayerInitialSize{456, 391};
constexpr QSize kStageSize{385, 283};
// How long a second start waits for the running program to take its disc.
constexpr int kHandoverTimeoutMs = 1000;

// A control under the skin carries state for the program, not for the user: the skin shows it
// and takes its input. It takes no keyboard focus, and assistive technology does not see it.
void underSkin(QWidget* control) {
    control->setFocusPolicy(Qt::NoFocus);
    hideFromAssistiveTechnology(control);
}
}  // namespace

MainForm::MainForm(Program& program) : program_(program) {
    // Main window initialization: the splash stays up until start-up closes it. It comes
    // first, so that something is on screen while the windows and the skins are made.
    program_.platform().splash->show(program_.appDir() + QStringLiteral("/Splash.spl"));
    setWindowTitle(QStringLiteral("Vidora"));
    // Borderless, and no taskbar button of its own: the control bar carries the application's.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    // The controls under the skin: real widgets that carry the transport state.
    auto makeButton = [this](const char* name, const QString& glyph) {
        auto* button = new QPushButton(glyph, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(0, 0, 24, 24);
        underSkin(button);
        return button;
    };
    playButton = makeButton("playButton", QStringLiteral("4"));
    pauseButton = makeButton("pauseButton", QStringLiteral(";"));
    stopButton = makeButton("stopButton", QStringLiteral("<"));
    rewindButton = makeButton("rewindButton", QStringLiteral("7"));
    ffButton = makeButton("ffButton", QStringLiteral("8"));
    muteStatus = makeButton("muteStatus", kSoundOnGlyph);
    auto* slider = new VolumeSlider(this);
    volumeSlider = slider;
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider->setRange(0, 100);
    volumeSlider->setGeometry(0, 0, 100, 24);
    underSkin(volumeSlider);
    auto* seekBar = new SeekBar(this);
    movieProgress = seekBar;
    movieProgress->setObjectName(QStringLiteral("movieProgress"));
    movieProgress->setRange(0, 100);
    movieProgress->setTextVisible(false);
    movieProgress->setGeometry(0, 0, 300, 16);
    underSkin(movieProgress);
    timeElapsed = new QLabel(this);
    timeElapsed->setObjectName(QStringLiteral("timeElapsed"));
    timeElapsed->setTextFormat(Qt::PlainText);
    timeElapsed->setGeometry(0, 0, 160, 20);
    underSkin(timeElapsed);

    connect(playButton, &QPushButton::clicked, this, &MainForm::playButton_Click);
    connect(pauseButton, &QPushButton::clicked, this, &MainForm::pauseButton_Click);
    connect(stopButton, &QPushButton::clicked, this, &MainForm::stopButton_Click);
    connect(rewindButton, &QPushButton::clicked, this, &MainForm::rewindButton_Click);
    connect(ffButton, &QPushButton::clicked, this, &MainForm::ffButton_Click);
    connect(muteStatus, &QPushButton::clicked, this, &MainForm::muteStatus_Click);
    connect(slider, &VolumeSlider::mouseMoved, this,
            [this](int mask, int x, int y) { volumeSlider_MouseMove(mask, 0, x, y); });
    connect(seekBar, &SeekBar::mousePressed, this,
            [this](int mask, int x, int y) { movieProgress_MouseDown(mask, 0, x, y); });

    // The skin above those controls, the video area above the skin, the cover above the video.
    playerOwner_ = program_.platform().makeSkin(kPlayerInitialSize);
    player = playerOwner_.get();
    player->widget()->setParent(this);
    player->widget()->setObjectName(QStringLiteral("player"));
    player->widget()->setGeometry(QRect(QPoint(0, 0), kPlayerInitialSize));
    connect(player, &SkinMovie::fsCommand, this, &MainForm::player_FSCommand);

    stage = &program_.player();
    stage->widget()->setParent(this);
    stage->widget()->setObjectName(QStringLiteral("stage"));
    stage->widget()->setGeometry(QRect(QPoint(0, 0), kStageSize));
    // The skin's changes go out with the video's frames, not between them, and so does this
    // window's picture on the screen.
    pacedUpdates_ = new FramePacedUpdates(this);
    connect(stage, &PlayerControl::videoFrame, this, [this] {
        player->videoFrame();
        pacedUpdates_->videoFrame();
    });

    logoHide = new QWidget(this);
    logoHide->setObjectName(QStringLiteral("logoHide"));
    logoHide->setAutoFillBackground(true);
    QPalette black = logoHide->palette();
    black.setColor(QPalette::Window, Qt::black);
    logoHide->setPalette(black);
    logoHide->setGeometry(QRect(QPoint(0, 0), kStageSize));
    logoHide->raise();
    // A quiet hint on the cover while nothing plays; the text follows the language.
    idleHint = new QLabel(logoHide);
    idleHint->setObjectName(QStringLiteral("idleHint"));
    idleHint->setTextFormat(Qt::PlainText);
    idleHint->setAlignment(Qt::AlignCenter);
    idleHint->setWordWrap(true);
    idleHint->setStyleSheet(QStringLiteral("color: #6d7889; font-size: 13px;"));
    idleHint->setGeometry(QRect(QPoint(0, 0), kStageSize).adjusted(24, 0, -24, 0));

    // The controls over the full-screen video, where the control bar is out of sight.
    fullScreenBar_ = new FullScreenBar(program_, *this);
    stage->setFullScreenControls(fullScreenBar_);

    keyboard_ = std::make_unique<KeyboardRouter>(*this, stage->widget(), logoHide, *stage);
    keyboard_->addSkin(player);
    followPlayback();

    // The progress timer runs from the creation of the main window until it closes, except
    // while the program is idle: it sleeps then, and starts again as a disc opens. It starts
    // again only when it was the tick that stopped it.
    movieTimer = new QTimer(this);
    movieTimer->setObjectName(QStringLiteral("movieTimer"));
    movieTimer->setInterval(10);
    connect(movieTimer, &QTimer::timeout, this, &MainForm::movieTimer_Timer);
    movieTimer->start();
    connect(&program_.progress(), &ProgressTick::awakeChanged, this, [this](bool awake) {
        if (!awake && movieTimer->isActive()) {
            movieTimer->stop();
            tickSleeps_ = true;
            // A disc that played has stopped: what it held is free.
            if (program_.playback().discLoaded()) returnFreedMemory();
        } else if (awake && std::exchange(tickSleeps_, false)) {
            movieTimer->start();
        }
    });
}

MainForm::~MainForm() {
    // The full-screen controls come back to be deleted with this window.
    stage->setFullScreenControls(nullptr);
}

void MainForm::followPlayback() {
    const PlaybackState& state = program_.playback();
    const auto enableTransport = [this](bool enabled) {
        for (QPushButton* button : {playButton, stopButton, pauseButton, rewindButton, ffButton})
            button->setEnabled(enabled);
    };
    enableTransport(state.transportEnabled());
    connect(&state, &PlaybackState::transportEnabledChanged, this, enableTransport);
    logoHide->setVisible(state.covered());
    connect(&state, &PlaybackState::coveredChanged, logoHide, &QWidget::setVisible);
    connect(&state, &PlaybackState::timeChanged, this, &MainForm::showTime);
    connect(&state, &PlaybackState::knobTextChanged, this,
            [this](const QString& text) { player->setVariable(skinvars::kKnobPosition, text); });
    // The main skin's seek bubble turns a knob position into a time.
    connect(&state, &PlaybackState::totalSecondsChanged, this, [this](int seconds) {
        player->setVariable(skinvars::kTotalSeconds, QString::number(seconds));
    });
    connect(&state, &PlaybackState::progressChanged, movieProgress, &QProgressBar::setValue);
    // The main skin shows whether the disc plays or stands paused.
    player->setVariable(skinvars::kPlayState, playStateText(state.activity()));
    connect(&state, &PlaybackState::activityChanged, this, [this](PlaybackState::Activity now) {
        player->setVariable(skinvars::kPlayState, playStateText(now));
    });
    connect(&state, &PlaybackState::mutedChanged, this, [this](bool muted) {
        muteStatus->setText(muted ? kMutedGlyph : kSoundOnGlyph);
        muteStatus->repaint();
    });
    volumeSlider->setValue(state.volume());
    connect(&state, &PlaybackState::volumeChanged, volumeSlider, &QSlider::setValue);
    connect(&program_.discStart(), &DiscStart::discNamed, this,
            [this](const QString&, const QString& name) {
                player->setVariable(skinvars::kFileName, name);
            });
}

void MainForm::showTime() {
    const PlaybackState& state = program_.playback();
    timeElapsed->setText(state.loading() ? program_.caption(keys::kLoading) : state.timeText());
}

void MainForm::retranslate() {
    idleHint->setText(program_.caption(keys::kIdleHint));
    player->setVariable(skinvars::kPositionName, program_.caption(keys::kPositionName));
    player->setVariable(skinvars::kProgressName, program_.caption(keys::kProgressName));
    stage->widget()->setAccessibleName(program_.caption(keys::kVideoName));
    player->setHostTexts(program_.skinHostTexts());
    fullScreenBar_->retranslate();
    showTime();
}

bool MainForm::Form_Load(const QString& commandLine) {
    Platform& platform = program_.platform();

    // A second start hands its disc to the running program, which comes forward and plays it,
    // and ends quietly. Without a disc, it brings the running program forward and says that it
    // runs. A running program that does not answer is said so, and this one ends.
    if (platform.instanceLock->anotherInstanceRunning()) {
        const InstanceChannel::Handover handover =
            platform.instanceChannel->handOver(commandLine, kHandoverTimeoutMs);
        if (commandLine.isEmpty())
            platform.messages->show(program_.caption(keys::kAlreadyRunning),
                                    program_.caption(keys::kWarningTitle), MessageIcon::Warning,
                                    MessageButtons::Ok);
        else if (handover == InstanceChannel::Handover::NoAnswer)
            platform.messages->show(program_.caption(keys::kNotAnswering),
                                    program_.caption(keys::kWarningTitle), MessageIcon::Warning,
                                    MessageButtons::Ok);
        platform.splash->close();
        hide();
        return false;
    }
    // The named lock lives as long as the process; second starts reach this program from now on.
    platform.instanceLock->create(QStringLiteral("Reelcraft.wsVidora"));
    platform.instanceChannel->listen(
        [this](const QString& argument) { program_.receiveHandover(argument); });
    // The skin's own context menu is kept off the video window.
    StartHook();
    // A missing or broken skin stops the program with an error report.
    try {
        player->setMovie(program_.appDir() + QStringLiteral("/Resources/Player.swf"));
    } catch (const SkinLoadError& error) {
        throw damagedSkin(error.what());
    }
    // The control bar's movie, rebuilt from its two stored pieces.
    assembleControlBarMovie();
    // Nothing plays yet: transport off, the cover over the video, the engine's volume shown.
    PlaybackState& state = program_.playback();
    state.setTransportEnabled(false);
    logoHide->move(stage->widget()->x(), logoHide->y());
    // The sound as the last run left it.
    program_.discResume().restoreSound();
    state.setVolume(stage->volume());
    state.setProgress(0);
    // The window takes the skin movie's stage size.
    bool widthOk = false;
    bool heightOk = false;
    const int width = player->getVariable(SkinMovie::kWidth).toInt(&widthOk);
    const int height = player->getVariable(SkinMovie::kHeight).toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        throw std::runtime_error("The main skin does not report its size.");
    setFixedSize(width, height);
    player->widget()->resize(width, height);
    // Centred, its bottom edge on the control bar's top edge (the bar loads on first use), or
    // where both stay whole on a screen too small for that.
    dvdBarForm& bar = program_.bar();
    keyboard_->setBar(&bar);
    keyboard_->addSkin(&bar.skin());
    const WindowPlaces places =
        placeWindows(QGuiApplication::primaryScreen()->geometry(), bar.size(), size());
    bar.move(places.bar.topLeft());
    move(places.video.topLeft());
    // The main skin shows the program's name.
    player->setVariable(skinvars::kFileName, QStringLiteral("Vidora"));

    // Settings, player options, language, then the disc of the command line. A settings file that
    // cannot be loaded is replaced with the defaults.
    bool settingsLoaded = false;
    try {
        program_.settingsStore().load();
        settingsLoaded = true;
        if (program_.appSettings.snapshotPath.isEmpty())
            program_.appSettings.snapshotPath = defaultSnapshotFolder(*platform.folders);
        if (program_.appSettings.languageFile.trimmed().isEmpty())
            program_.appSettings.languageFile = QStringLiteral("English.ini");
        program_.settingsStore().applyPlayerOptions();
        program_.applyLanguage();
        platform.splash->close();
        bar.show();
        program_.discStart().play(commandLine);
    } catch (const std::exception& error) {
        if (!settingsLoaded) {
            qCInfo(lcSettings) << "start-up recovers the settings:" << error.what();
            recoverSettings(commandLine);
        } else {
            // The settings loaded and stay: replacing them, or saying they were replaced, would
            // be wrong. The program comes up idle.
            qCWarning(lcApp) << "Start-up step failed after the settings loaded:" << error.what();
            platform.splash->close();
            bar.show();
        }
    }
    return true;
}

void MainForm::recoverSettings(const QString& commandLine) {
    Platform& platform = program_.platform();
    const QString configFile = program_.settingsDir() + QStringLiteral("/Config.cfg");
    const QString keptFile = configFile + QStringLiteral(".bad");
    auto defaults = [&platform](std::int16_t snapshotTarget) {
        AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = defaultSnapshotFolder(*platform.folders);
        settings.useOverlay = 1;
        settings.disableScreenSaver = 0;
        settings.snapshotTarget = snapshotTarget;
        settings.wallpaperType = 0;
        settings.autoPlay = 0;
        return settings;
    };
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    // What the message says, line by line; a settings folder or file that cannot be used never
    // ends the program: it runs on the defaults and says which file and why.
    QStringList lines;
    bool runsOnDefaults = false;
    // A file that is there but could not be loaded is kept aside for the user (replacing
    // one kept before) rather than deleted: it holds their language and snapshot folder.
    const QFileInfo existing(configFile);
    const bool keepAside = existing.exists() || existing.isSymLink();
    if (keepAside && ::rename(QFile::encodeName(configFile).constData(),
                              QFile::encodeName(keptFile).constData()) != 0) {
        // It stays where it is, untouched, and nothing replaces it.
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcSettings).noquote()
            << "Cannot move" << configFile << "aside as" << keptFile << ":" << cause;
        lines << program_.caption(keys::kConfigNotKeptAside)
                     .arg(native(configFile), native(keptFile), cause);
        runsOnDefaults = true;
    } else {
        lines << (keepAside ? program_.caption(keys::kConfigKeptAside)
                                  .replace(QStringLiteral("%1"), native(keptFile))
                            : program_.caption(keys::kNoConfigFile));
        // The defaults file is written whole and renamed into place.
        try {
            writeSettingsFile(configFile, defaults(SnapshotTarget::Clipboard));
            lines << program_.caption(keys::kConfigRecreated);
        } catch (const SettingsWriteError& error) {
            qCWarning(lcSettings).noquote() << error.what();
            lines
                << program_.caption(keys::kFileNotWritten).arg(native(error.file()), error.cause());
            runsOnDefaults = true;
        }
    }
    if (runsOnDefaults) lines << program_.caption(keys::kRunningOnDefaults);
    // The running program sends snapshots to files; the file written above says clipboard.
    program_.appSettings = defaults(SnapshotTarget::File);
    // Player options and captions from the defaults.
    program_.settingsStore().applyPlayerOptions();
    program_.applyLanguage();
    platform.splash->close();
    // Say what happened to the file.
    platform.messages->show(lines.join(QChar(13)), QStringLiteral("Vidora"),
                            runsOnDefaults ? MessageIcon::Warning : MessageIcon::Information,
                            MessageButtons::Ok);
    // Then start as usual: the control bar, and the disc of the command line.
    program_.bar().show();
    program_.discStart().play(commandLine);
}

void MainForm::assembleControlBarMovie() {
    const QString movie =
        program_.platform().folders->tempFolder() + QStringLiteral("/~vidora.tmp");
    QFile::remove(movie);
    const QString resources = program_.appDir() + QStringLiteral("/Resources");
    assembleSkinPieces(resources + QStringLiteral("/gui.hdr"),
                       resources + QStringLiteral("/gui.bdy"), movie);
}

void MainForm::Form_Unload(int& cancel) {
    // A disc that is still opening keeps the window open.
    if (program_.playback().loading()) {
        cancel = 1;
        return;
    }
    // Where the disc is, and the sound, for the next run.
    program_.discResume().remember();
    StopHook();
    program_.unloadAbout();
    program_.screenSaverRule().release();
    if (OptionsDialog* options = program_.optionsIfLoaded()) options->close();
    if (program_.barLoaded()) program_.bar().close();
}

void MainForm::closeEvent(QCloseEvent* event) {
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        event->ignore();
        return;
    }
    event->accept();
    // With no window left the program ends.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainForm::StartHook() {
    hookFlashWindow(program_.hooking, this, HookPlayerWindow, true);
}

void MainForm::StopHook() {
    hookFlashWindow(program_.hooking, this, HookPlayerWindow, false);
}

}  // namespace vidora
