// The transport commands of the main window: play, pause, stop, fast forward, rewind, mute,
// volume, full screen and the options command.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/Waits.h"
#include "platform/player/PlayerControl.h"
#include "platform/skinhost/SkinMovie.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"
#include "skin/SkinVariableNames.h"

namespace vidora {

namespace {
constexpr int kFullScreenKey = 102;  // "f"
}  // namespace

void MainForm::SetTransportEnabled(bool enabled) {
    // The menus come into being here if need be, so that the Edit menu never misses a switch.
    program_.options().editMenu->setEnabled(enabled);
    playButton->setEnabled(enabled);
    stopButton->setEnabled(enabled);
    pauseButton->setEnabled(enabled);
    rewindButton->setEnabled(enabled);
    ffButton->setEnabled(enabled);
    writeSkinState();
}

void MainForm::playButton_Click() {
    if (stage->playlistCount() <= 0 || stage->playing()) return;
    // The buttons are disabled on the first start after idle: show the loading text.
    if (!playButton->isEnabled()) setTimeText(program_.caption(keys::kLoading));
    stage->play();
    program_.platform().waits->sleep(kBlockingWaitMs);
}

void MainForm::pauseButton_Click() {
    if (stage->position() >= 0 && stage->playing()) stage->pause();
}

void MainForm::stopButton_Click() {
    // A disc that is still opening is not stopped.
    if (isLoading()) return;
    movieProgress->setValue(0);
    setTimeText(QString());
    resetKnob();
    if (stage->position() >= 0) {
        stage->stop();
        program_.platform().waits->sleep(kBlockingWaitMs);
    }
}

namespace {
void shuttleKeepingPause(PlayerControl& stage, int seconds) {
    if (stage.position() < 0 || stage.playlistCount() <= 0) return;
    const bool paused = !stage.playing();
    if (paused) stage.play();
    stage.shuttle(seconds);
    if (paused) stage.pause();
}
}  // namespace

void MainForm::ffButton_Click() {
    shuttleKeepingPause(*stage, +5);
    refreshWhilePaused();
}

void MainForm::rewindButton_Click() {
    shuttleKeepingPause(*stage, -5);
    refreshWhilePaused();
}

void MainForm::muteStatus_Click() {
    stage->toggleMute();
    muteStatus->setText(muteStatus->text() == kSoundOnGlyph ? kMutedGlyph : kSoundOnGlyph);
    writeSkinState();
}

void MainForm::volumeSlider_MouseMove(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button != 1) return;
    if (muteStatus->text() == kMutedGlyph) {
        muteStatus_Click();
        muteStatus->repaint();
    }
    stage->setVolume(volumeSlider->value());
}

void MainForm::FullScreen() {
    stage->setVariable(QStringLiteral("key-fullscreen"), kFullScreenKey);
    stage->setVariable(QStringLiteral("key-pressed"), kFullScreenKey);
    // The full-screen video covers the control bar: say how to get back.
    if (stage->fullScreen()) stage->showNotice(program_.caption(keys::kFullScreenHint));
}

void MainForm::FrameStep() {
    if (stage->position() < 0 || stage->playlistCount() <= 0) return;
    stage->nextFrame();
    refreshWhilePaused();
}

void MainForm::setTimeText(const QString& text) {
    timeElapsed->setText(text);
    if (program_.barLoaded()) program_.bar().gui->setVariable(skinvars::kTimeElapsed, text);
}

void MainForm::writeSkinState() {
    if (!program_.barLoaded()) return;
    SkinMovie& gui = *program_.bar().gui;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    gui.setVariable(skinvars::kMuted, flag(muteStatus->text() == kMutedGlyph));
    // Play does something once a disc is loaded; a snapshot needs a picture.
    gui.setVariable(skinvars::kPlayEnabled, flag(stage->playlistCount() > 0));
    gui.setVariable(skinvars::kSnapshotEnabled, flag(playButton->isEnabled()));
}

void MainForm::optionsMenuCommand_Click() {
    OptionsDialog& dialog = program_.options();
    if (isVisible()) {
        dialog.adjustSize();
        dialog.move(frameGeometry().center() - dialog.rect().center());
    }
    // Modal: the other windows take no input, while the progress timer, the skins and the
    // player go on. Cancel unloads the dialog during this call: it is not touched afterwards.
    dialog.exec();
    // The About window takes the texts of the language chosen when the caption pass loads it.
    program_.unloadAbout();
    ApplyLanguage();
    program_.bar().writeVolumeText();
}

}  // namespace vidora
