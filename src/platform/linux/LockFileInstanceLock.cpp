#include "platform/linux/LockFileInstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vidora {

namespace {
QString lockPath(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}
}  // namespace

LockFileInstanceLock::LockFileInstanceLock(QString name) : name_(std::move(name)) {}

LockFileInstanceLock::~LockFileInstanceLock() = default;

bool LockFileInstanceLock::tryHold(const QString& name) {
    if (lock_) return true;
    auto lock = std::make_unique<QLockFile>(lockPath(name));
    lock->setStaleLockTime(0);  // only a live process holds the lock
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool LockFileInstanceLock::anotherInstanceRunning() {
    // Taking the lock is the test: the first instance holds it from here on.
    return !tryHold(name_);
}

void LockFileInstanceLock::create(const QString& name) {
    tryHold(name);
}

}  // namespace vidora
