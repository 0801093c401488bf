#pragma once

#include "platform/InstanceLock.h"

#include <memory>

class QLockFile;

namespace vidora {

// The single-instance lock: a lock file named after the lock in the user's runtime folder.
// A crashed instance's lock is taken over at once, since its process is gone.
class LockFileInstanceLock : public InstanceLock {
public:
    explicit LockFileInstanceLock(QString name);
    ~LockFileInstanceLock() override;
    bool anotherInstanceRunning() override;
    void create(const QString& name) override;

private:
    bool tryHold(const QString& name);

    QString name_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace vidora
