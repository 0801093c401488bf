/*
 * Reads the paths that the launcher passes in environment variables, and spins the Qt event loop
 * in slices of 20 ms with 5 ms sleeps so that tests can wait on conditions.
 */
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vidora::test {

namespace {
QString fromEnv(const char* name) {
    return qEnvironmentVariable(name);
}
}  // namespace

// The test launcher sets these for every test run.
QString appDir() {
    return fromEnv("VIDORA_APP_DIR");
}
QString sampleDisc() {
    return fromEnv("VIDORA_SAMPLE_DISC");
}
QString sourceDir() {
    return fromEnv("VIDORA_SOURCE_DIR");
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // done is asked once more at the deadline, so a condition met in the last slice still
        // counts.
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool holdsFor(const std::function<bool()>& state, int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (!state()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The state is checked once more at the deadline, so a change during the last slice still
    // fails.
    return state();
}

}  // namespace vidora::test
