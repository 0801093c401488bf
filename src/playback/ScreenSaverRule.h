#pragma once

namespace vidora {

class ScreenSaver;
struct AppSettings;

// The screen saver is kept away only while a disc plays (not paused, stopped, idle or failed to
// start) and the setting "disable the screen saver" is exactly 1; it is let back as soon as that
// ends, and when the program ends. Only a change reaches the desktop.
class ScreenSaverRule {
public:
    // `saver` may be null: nothing is done then.
    ScreenSaverRule(ScreenSaver* saver, const AppSettings& settings);
    ~ScreenSaverRule();
    ScreenSaverRule(const ScreenSaverRule&) = delete;
    ScreenSaverRule& operator=(const ScreenSaverRule&) = delete;

    // Follows whether a disc plays now.
    void follow(bool discPlays);
    // Lets the screen saver back, whatever plays.
    void release();
    bool inhibited() const { return inhibited_; }

private:
    void set(bool inhibit);

    ScreenSaver* saver_;
    const AppSettings& settings_;
    bool inhibited_ = false;
};

}  // namespace vidora
