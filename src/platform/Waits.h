#pragma once

namespace vidora {

// The program's blocking waits on the UI thread (after play, stop, a disc start, a snapshot).
class Waits {
public:
    virtual ~Waits() = default;
    virtual void sleep(int milliseconds) = 0;
};

// For a platform without blocking waits: every wait returns at once.
class NullWaits : public Waits {
public:
    void sleep(int) override {}
};

}  // namespace vidora
