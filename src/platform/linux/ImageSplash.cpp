#include "platform/linux/ImageSplash.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSplashScreen>

namespace vidora {

ImageSplash::ImageSplash() = default;
ImageSplash::~ImageSplash() = default;

void ImageSplash::show(const QString& splashFile) {
    QPixmap image;
    // The splash file is a PNG whatever its extension says; a missing one shows nothing.
    if (!image.load(splashFile, "PNG")) return;
    screen_ = std::make_unique<QSplashScreen>(image);
    screen_->show();
    QCoreApplication::processEvents();
}

void ImageSplash::close() {
    if (!screen_) return;
    screen_->close();
    screen_.reset();
}

}  // namespace vidora
