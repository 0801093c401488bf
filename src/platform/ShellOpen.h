#pragma once

#include <QString>

#include <functional>

namespace vidora {

// How the opened program's window should come up, where the desktop lets us ask.
enum class ShellWindow { Normal, Maximized };

// Opens a file, a web address or a "mailto:" address with the desktop's default program for
// it. `done`, when given, is called once on the user-interface thread, after the request came
// back, with whether the desktop could open the target; opening may take its time, so the
// caller never waits for it.
class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    virtual void open(const QString& target, ShellWindow window,
                      std::function<void(bool opened)> done) = 0;
};

// A platform without a desktop to open things: nothing is opened, and the caller hears so.
class NullShellOpen : public ShellOpen {
public:
    void open(const QString&, ShellWindow, std::function<void(bool opened)> done) override {
        if (done) done(false);
    }
};

}  // namespace vidora
