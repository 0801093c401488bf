#pragma once

#include "platform/InstanceLock.h"
#include "platform/linux/UniqueFd.h"

namespace vidora {

// The single-instance lock: an exclusive flock() on a file named after the lock in the user's
// runtime folder. The file is never deleted, so there is no moment between a file's creation
// and its lock in which a second start could take a lock of its own; the kernel lets the lock
// go with its process, so a crashed instance's lock is free at once.
class LockFileInstanceLock : public InstanceLock {
public:
    explicit LockFileInstanceLock(QString name);
    ~LockFileInstanceLock() override;
    bool anotherInstanceRunning() override;
    void create(const QString& name) override;

private:
    bool tryHold(const QString& name);

    QString name_;
    UniqueFd lock_;
};

}  // namespace vidora
