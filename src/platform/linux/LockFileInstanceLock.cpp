#include "platform/linux/LockFileInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <cerrno>

namespace vidora {

namespace {
QString lockPath(const QString& name) {
    // Qt makes the runtime folder (mode 0700) when the environment names none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}
}  // namespace

LockFileInstanceLock::LockFileInstanceLock(QString name) : name_(std::move(name)) {}

LockFileInstanceLock::~LockFileInstanceLock() = default;

bool LockFileInstanceLock::tryHold(const QString& name) {
    if (lock_) return true;
    const QByteArray path = QFile::encodeName(lockPath(name));
    // O_NOFOLLOW: a link planted under the lock's name is never followed.
    UniqueFd fd(::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return false;
    int result;
    do {
        result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return false;
    lock_ = std::move(fd);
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
