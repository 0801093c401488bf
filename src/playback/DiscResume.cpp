/*
 * Offers to resume a disc where it was last stopped, and carries the volume and mute state between
 * runs. The resume data is read at construction and written back on every transport stop.
 * discChosen looks up the disc's fingerprint and, if the user agrees, starts a 100 ms poll. step
 * then waits for playback, asks for the saved title now and then, and seeks once the title's
 * length is known, giving up after 600 polls, about a minute. remember stores the current place,
 * but not while a resume is still waiting.
 */
#include "playback/DiscResume.h"

#include "lang/LanguageReader.h"
#include "platform/DiscDevices.h"
#include "platform/MessageBoxes.h"
#include "playback/FormatTime.h"
#include "playback/PlaybackLog.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"

#include <QLoggingCategory>

#include <algorithm>

namespace vidora {

namespace {
constexpr int kPollMs = 100;
// How long a resume waits for the engine to reach the title: a slow drive spins up first.
constexpr int kMaxPolls = 600;
// How often the title is asked for again while the engine has not switched to it.
constexpr int kTitleRetryPolls = 20;
}  // namespace

DiscResume::DiscResume(PlayerControl& player, PlaybackState& state, ProgressTick& progress,
                       Transport& transport, MessageBoxes& messages, DiscDevices& devices,
                       const LanguageReader& captions, QString settingsDir)
    : player_(player),
      state_(state),
      progress_(progress),
      messages_(messages),
      devices_(devices),
      captions_(captions),
      settingsDir_(std::move(settingsDir)),
      data_(loadResumeFile(settingsDir_)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &DiscResume::step);
    connect(&transport, &Transport::stopping, this, &DiscResume::remember);
}

void DiscResume::restoreSound() {
    // Only values saved before are applied. Mute is only ever turned on, through a toggle, so a
    // player already muted is not flipped back.
    if (data_.volume) {
        player_.setVolume(*data_.volume);
        state_.setVolume(*data_.volume);
    }
    if (data_.muted && !state_.muted()) {
        player_.toggleMute();
        state_.setMuted(true);
    }
}

void DiscResume::discChosen(const QString& designator, const QString& name) {
    poll_.stop();
    // A new disc cancels any resume still waiting for the previous one.
    target_.reset();
    fingerprint_ = devices_.fingerprint(designator);
    name_ = name;
    // A disc whose fingerprint cannot be read is never offered a resume, and remember keeps no
    // place for it.
    if (fingerprint_.isEmpty()) return;
    const std::optional<ResumePoint> point = find(data_, fingerprint_);
    if (!point) return;
    const QString question =
        captions_.SetCaptionfromINI(keys::kResumeQuestion).arg(name, FormatTime(point->seconds)) +
        QChar(13) + captions_.SetCaptionfromINI(keys::kResumeStartOver);
    if (messages_.show(question, QStringLiteral("Vidora"), MessageIcon::Question,
                       MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    target_ = point;
    polls_ = 0;
    poll_.start();
}

void DiscResume::step() {
    // With no target, there is nothing to wait for.
    if (!target_) return poll_.stop();
    if (++polls_ > kMaxPolls) {
        qCInfo(lcPlayback) << "The disc did not reach the place to resume.";
        poll_.stop();
        target_.reset();
        return;
    }
    // The engine plays the disc's first picture (often its menu) before anything else.
    if (!player_.playing()) return;
    if (player_.title() != target_->title) {
        // The title is only requested on polls 1, 21, 41 and so on, which gives the engine time to
        // switch before it is asked again.
        if (polls_ % kTitleRetryPolls == 1) player_.setTitle(target_->title);
        return;
    }
    const int length = player_.length();
    // A length of 0 or less means the title's length is not known yet, so polling goes on.
    if (length <= 0) return;
    poll_.stop();
    // A place at or past the title's length is not sought, but the notice still shows. For
    // example, 600 s in a 3000 s title seeks to 0.2.
    if (target_->seconds < length) {
        player_.setPosition(float(double(target_->seconds) / double(length)));
        progress_.noteJump();
    }
    player_.showNotice(
        captions_.SetCaptionfromINI(keys::kResumedAt).arg(FormatTime(target_->seconds)));
    target_.reset();
}

void DiscResume::remember() {
    data_.volume = state_.volume();
    data_.muted = state_.muted();
    // While a resume waits, the disc is not yet where the user left it.
    if (!fingerprint_.isEmpty() && !target_ && player_.position() >= 0 && !player_.inDiscMenu()) {
        const int seconds = player_.time();
        const int length = player_.length();
        // For a 3000 s title the limit is min(30, 150) = 30, so the last 30 s count as watched;
        // for a 400 s title it is min(30, 20) = 20.
        if (length > 0 && length - seconds <= std::min(kEndSeconds, length / 20))
            forget(data_, fingerprint_);
        else if (length > 0 && seconds >= kMinSeconds)
            // A title without chapters has none to tell (-1).
            vidora::remember(data_, {fingerprint_, name_, std::max(0, player_.title()),
                                     std::max(0, player_.chapter()), seconds});
    }
    // The file is rewritten on every stop, even when only the sound changed.
    saveResumeFile(settingsDir_, data_);
}

}  // namespace vidora
