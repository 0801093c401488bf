#pragma once

#include "platform/Waits.h"

namespace vidora {

// A real blocking sleep of the calling (UI) thread.
class SleepWaits : public Waits {
public:
    void sleep(int milliseconds) override;
};

}  // namespace vidora
