#pragma once

#include <QString>

namespace vidora {

// Makes a bitmap the desktop wallpaper. wallpaperType: 0 centred, 1 tiled, 2 stretched.
// Results are not examined: where no supported desktop is found nothing happens.
class Wallpaper {
public:
    virtual ~Wallpaper() = default;
    virtual void setDesktopWallpaper(const QString& bitmapPath, int wallpaperType) = 0;
};

// For a platform without a desktop wallpaper: nothing is set.
class NullWallpaper : public Wallpaper {
public:
    void setDesktopWallpaper(const QString&, int) override {}
};

}  // namespace vidora
