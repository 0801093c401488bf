#pragma once

#include <QString>

namespace vidora {

// The start-up splash: visible from the main window's creation until start-up closes it.
class Splash {
public:
    virtual ~Splash() = default;
    virtual void show(const QString& splashFile) = 0;
    virtual void close() = 0;
};

// For a platform without a splash: nothing is shown.
class NullSplash : public Splash {
public:
    void show(const QString&) override {}
    void close() override {}
};

}  // namespace vidora
