#pragma once

namespace vidora {

// The program's one blocking wait on the UI thread: after play, stop, each half of a disc start
// and a snapshot, for the engine to follow.
inline constexpr int kBlockingWaitMs = 500;

// The program's blocking waits on the UI thread.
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
