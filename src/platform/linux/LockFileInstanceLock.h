#pragma once

#include "platform/InstanceLock.h"
#include "platform/linux/UniqueFd.h"

namespace vidora {

// The single-instance lock: an exclusive flock() on a file named after the lock in the user's
// runtime folder. The file is never deleted, so there is no moment between a file's creation
// and its lock in which a second start could take a lock of its own; the kernel lets the lock
// go with its process, so a crashed instance's lock is free at once.
//
// Only a lock that another process holds counts as another instance. A lock file that cannot
// be made or opened (a folder or a link under its name, no room in the runtime folder, a file
// of another user's) says nothing about other instances: the program runs without the lock,
// and a warning names the file and the cause.
class LockFileInstanceLock : public InstanceLock {
public:
    explicit LockFileInstanceLock(QString name);
    ~LockFileInstanceLock() override;
    bool anotherInstanceRunning() override;
    void create(const QString& name) override;

    // The lock file of `name`: in the runtime folder, or the temp folder when there is none.
    static QString lockPath(const QString& name);

private:
    enum class Hold { Taken, HeldByAnother, Unavailable };
    Hold tryHold(const QString& name);

    QString name_;
    UniqueFd lock_;
    QString lastProblem_;  // the warning last given, so that it is given once
};

}  // namespace vidora
