// The progress timer, the time display and the seek on the progress bar.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/player/PlayerControl.h"
#include "platform/skinhost/SkinMovie.h"
#include "playback/FormatTime.h"
#include "playback/PlaybackLog.h"
#include "skin/DvdBarForm.h"
#include "skin/SkinVariableNames.h"

#include <exception>

namespace vidora {

namespace {
// Ticks after a seek or a frame step in which a paused player's position is shown: the engine
// takes a moment to report where it went.
constexpr int kPausedRefreshTicks = 100;
}  // namespace

void MainForm::movieTimer_Timer() {
    bool discPlays = false;
    // Every failure ends the tick quietly; the next tick starts afresh.
    try {
        const float position = stage->position();
        const bool playing = stage->playing();
        discPlays = playing;
        if (position < 0 && !playing) {
            // Idle: reset once after playback, and keep the video covered.
            if (playButton->isEnabled()) {
                SetTransportEnabled(false);
                movieProgress->setValue(0);
                setTimeText(QString());
                resetKnob();
            }
            pausedRefreshTicks_ = 0;
            if (logoHide->isHidden()) logoHide->show();
        } else if (playing) {
            writeTimeAndKnob(position);
            if (!logoHide->isHidden()) logoHide->hide();
            if (!playButton->isEnabled()) SetTransportEnabled(true);
        } else if (pausedRefreshTicks_ > 0 && playButton->isEnabled()) {
            // Paused after a seek or a frame step: show where the picture is now.
            --pausedRefreshTicks_;
            writeTimeAndKnob(position);
        }
        // Otherwise paused, or a disc still opening: nothing changes.
    } catch (const std::exception& error) {
        qCInfo(lcPlayback) << "progress tick failed:" << error.what();
    } catch (...) {
        qCInfo(lcPlayback) << "progress tick failed";
    }
    // The engine's own screen-saver switch belongs to a video window of its own, which the
    // program does not use: the screen saver is kept away here, only while a disc plays (not
    // paused, stopped, idle or failed), and let back within a tick of that.
    InhibitScreenSaver(discPlays && program_.appSettings.disableScreenSaver == 1);
}

void MainForm::writeTimeAndKnob(float position) {
    const int time = stage->time();
    const int length = stage->length();
    ProgressTexts& texts = progressTexts_;
    if (time != texts.time || length != texts.length) {
        texts.time = time;
        texts.length = length;
        texts.timeText = FormatTime(time) + QLatin1Char('/') + FormatTime(length);
    }
    // Equal texts change nothing in the label or the skins.
    setTimeText(texts.timeText);
    if (position != texts.position) {
        texts.position = position;
        texts.knobText = knobPositionText(position);
    }
    player->setVariable(skinvars::kKnobPosition, texts.knobText);
    // The main skin's seek bubble turns a knob position into a time.
    if (length != writtenLength_) {
        writtenLength_ = length;
        player->setVariable(skinvars::kTotalSeconds, QString::number(length));
    }
}

void MainForm::refreshWhilePaused() {
    pausedRefreshTicks_ = kPausedRefreshTicks;
}

void MainForm::resetKnob() {
    player->setVariable(skinvars::kKnobPosition, QString());
}

void MainForm::movieProgress_MouseDown(int button, int /*shift*/, int x, int /*y*/) {
    try {
        if (button != 1 || stage->playlistCount() <= 0) return;
        // The press offset as a fraction of the bar's width (both in pixels here).
        const float width = static_cast<float>(movieProgress->width());
        if (width > 0) stage->setPosition(static_cast<float>(x) / width);
        refreshWhilePaused();
    } catch (const std::exception& error) {
        qCInfo(lcPlayback) << "seek failed:" << error.what();
    } catch (...) {
        qCInfo(lcPlayback) << "seek failed";
    }
}

}  // namespace vidora
