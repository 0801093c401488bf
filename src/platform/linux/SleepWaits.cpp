/*
 * Blocks the calling thread; zero or negative durations return at once.
 */
#include "platform/linux/SleepWaits.h"

#include <QThread>

namespace vidora {

void SleepWaits::sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace vidora
