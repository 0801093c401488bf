/*
 * Inhibits the screen saver through the platform object while a disc plays and the setting is 1,
 * and releases it when this object is destroyed.
 */
#include "playback/ScreenSaverRule.h"

#include "platform/ScreenSaver.h"
#include "settings/AppSettings.h"

namespace vidora {

ScreenSaverRule::ScreenSaverRule(ScreenSaver* saver, const AppSettings& settings)
    : saver_(saver), settings_(settings) {}

ScreenSaverRule::~ScreenSaverRule() {
    // The program ends: the screen saver is the desktop's again.
    release();
}

void ScreenSaverRule::follow(bool discPlays) {
    set(discPlays && settings_.disableScreenSaver == 1);
}

void ScreenSaverRule::release() {
    set(false);
}

void ScreenSaverRule::set(bool inhibit) {
    // A null saver makes every call do nothing, and an unchanged wish sends nothing, so each tick
    // may call follow.
    if (saver_ == nullptr || inhibit == inhibited_) return;
    inhibited_ = inhibit;
    if (inhibit)
        saver_->inhibit(QStringLiteral("Playing a DVD"));
    else
        saver_->release();
}

}  // namespace vidora
