#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vidora::test {

namespace {
QString fromEnv(const char* name, const char* buildValue) {
    return qEnvironmentVariable(name, QString::fromUtf8(buildValue));
}
}  // namespace

QString appDir() {
    return fromEnv("VIDORA_APP_DIR", VIDORA_BUILD_APP_DIR);
}
QString sampleDisc() {
    return fromEnv("VIDORA_SAMPLE_DISC", VIDORA_BUILD_SAMPLE_DISC);
}
QString sourceDir() {
    return fromEnv("VIDORA_SOURCE_DIR", VIDORA_BUILD_SOURCE_DIR);
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace vidora::test
