#pragma once

#include "fakes/FakePlayer.h"
#include "fakes/PlatformFakes.h"
#include "lang/LanguageReader.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/ScreenSaverRule.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"
#include "settings/AppSettings.h"

#include <QTemporaryDir>

namespace vidora::test {

// The playback logic wired as the program wires it, on the fake player and the fake waits and
// screen saver, with no window and no program around it. Tests set `settings` and the fake's
// reads; the waits and the screen saver write into `journal`.
struct PlaybackLogicBed {
    QTemporaryDir appDir;
    AppSettings settings;
    Journal journal;
    FakeWaits waits{journal};
    FakeScreenSaver saver{journal};
    FakePlayer fake;
    LanguageReader captions{appDir.path(), settings};
    PlaybackState state;
    ScreenSaverRule screenSaver{&saver, settings};
    ProgressTick progress{fake, state, screenSaver};
    vidora::Transport transport{fake, waits, state, progress, captions};
    TrackChoices tracks{fake, progress, captions};
};

}  // namespace vidora::test
