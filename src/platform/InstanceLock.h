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

}  // namespace vidora
