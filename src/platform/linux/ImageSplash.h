#pragma once

#include "platform/Splash.h"

#include <memory>

class QSplashScreen;

namespace vidora {

// The splash: a QSplashScreen showing the PNG image stored in the splash file.
class ImageSplash : public Splash {
public:
    ImageSplash();
    ~ImageSplash() override;
    void show(const QString& splashFile) override;
    void close() override;

private:
    std::unique_ptr<QSplashScreen> screen_;
};

}  // namespace vidora
