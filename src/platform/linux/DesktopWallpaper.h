#pragma once

#include "platform/Wallpaper.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace vidora {

// Sets the wallpaper of the running desktop, found through XDG_CURRENT_DESKTOP: GNOME and its
// relatives through GSettings, KDE Plasma through its scripting call on D-Bus, XFCE through
// xfconf. Elsewhere, or when the desktop's settings are missing, nothing happens.
//
// Placement: wallpaperType 0 centred, 1 tiled, 2 stretched. Other values only come from a
// hand-edited settings file; they are shown centred, the placement that alters the picture least
// and the one every desktop offers.
class DesktopWallpaper : public Wallpaper {
public:
    // Runs an outside program with an argument list (never through a shell) and answers what it
    // printed, or nothing when it could not run.
    using CommandRunner =
        std::function<QByteArray(const QString& program, const QStringList& arguments)>;

    DesktopWallpaper();
    explicit DesktopWallpaper(CommandRunner runCommand);

    void setDesktopWallpaper(const QString& bitmapPath, int wallpaperType) override;

private:
    CommandRunner runCommand_;
};

}  // namespace vidora
