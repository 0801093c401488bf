#include "platform/linux/LockFileInstanceLock.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <cerrno>
#include <cstring>

VIDORA_LOGGING_CATEGORY(lcInstanceLock, "vidora.instancelock")

namespace vidora {

QString LockFileInstanceLock::lockPath(const QString& name) {
    // Qt makes the runtime folder (mode 0700) when the environment names none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}

LockFileInstanceLock::LockFileInstanceLock(QString name) : name_(std::move(name)) {}

LockFileInstanceLock::~LockFileInstanceLock() = default;

LockFileInstanceLock::Hold LockFileInstanceLock::tryHold(const QString& name) {
    if (lock_) return Hold::Taken;
    const QString path = lockPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    auto unavailable = [&](int error) {
        const QString problem = QStringLiteral("No single-instance lock, %1 cannot be used: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(error)));
        if (problem != lastProblem_) qCWarning(lcInstanceLock).noquote() << problem;
        lastProblem_ = problem;
        return Hold::Unavailable;
    };
    // Read-only: a lock needs no write access, so a lock file that lost its write permission
    // still serves. O_NOFOLLOW: a link planted under the lock's name is never followed.
    UniqueFd fd(::open(encoded.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return unavailable(errno);
    int result;
    do {
        result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return errno == EWOULDBLOCK ? Hold::HeldByAnother : unavailable(errno);
    lock_ = std::move(fd);
    return Hold::Taken;
}

bool LockFileInstanceLock::anotherInstanceRunning() {
    // Taking the lock is the test: the first instance holds it from here on.
    return tryHold(name_) == Hold::HeldByAnother;
}

void LockFileInstanceLock::create(const QString& name) {
    tryHold(name);
}

}  // namespace vidora
