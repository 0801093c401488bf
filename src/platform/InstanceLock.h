#pragma once

#include <QString>

namespace vidora {

// The single-instance test and the named lock held for the life of the process.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual bool anotherInstanceRunning() = 0;
    // Creates the named lock; its result is not examined.
    virtual void create(const QString& name) = 0;
};

// For a platform without a named lock: no other instance is ever seen, no lock is held.
class NullInstanceLock : public InstanceLock {
public:
    bool anotherInstanceRunning() override { return false; }
    void create(const QString&) override {}
};

}  // namespace vidora
