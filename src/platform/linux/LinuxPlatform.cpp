/*
 * Builds the Linux Platform. One Services object, made in the constructor, holds every backend.
 * platform() fills a Platform with plain pointers into that object, plus factories for the player
 * and the skin, so each call hands out the same objects, valid only while this LinuxPlatform
 * lives. discFileDialog is built from discDevices, which is declared before it and so is
 * constructed first.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/linux/DBusMediaControls.h"
#include "platform/linux/DBusScreenSaver.h"
#include "platform/linux/DesktopWallpaper.h"
#include "platform/linux/DiscChooser.h"
#include "platform/linux/ImageSplash.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "platform/linux/LinuxOpticalDrives.h"
#include "platform/linux/LinuxTrayControl.h"
#include "platform/linux/LinuxUserFolders.h"
#include "platform/linux/LocalSocketInstanceChannel.h"
#include "platform/linux/LockFileInstanceLock.h"
#include "platform/linux/QtFolderDialog.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/SleepWaits.h"
#include "platform/linux/StorageDiskSpace.h"
#include "platform/linux/XdgAutoPlay.h"
#include "platform/linux/XdgShellOpen.h"
#include "player/VlcPlayer.h"
#include "skinhost/QmlSkinMovie.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace vidora {

namespace {

// The running program's file, as the kernel names it: Qt's path of it is text, and a folder
// name that is not valid UTF-8 does not survive that.
QByteArray runningExecutable() {
    // readlink adds no terminating NUL and returns the byte count. A count that fills the whole
    // buffer may mean the path was cut short, so it gives an empty path, as a failure (-1) does.
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), std::size_t(path.size()));
    if (length <= 0 || length >= path.size()) return {};
    path.truncate(length);
    return path;
}

}  // namespace

struct LinuxPlatform::Services {
    ImageSplash splash;
    QtMessageBoxes messages;
    SleepWaits waits;
    LinuxOpticalDrives drives;
    LinuxDiscDevices discDevices;
    LinuxTrayControl tray;
    LinuxUserFolders folders;
    DesktopWallpaper wallpaper;
    StorageDiskSpace diskSpace;
    // Lock and channel share one name, so socketPath puts "<name>.socket" in the same folder as
    // the lock's "<name>.lock".
    LockFileInstanceLock instanceLock{QStringLiteral("Reelcraft.wsVidora")};
    LocalSocketInstanceChannel instanceChannel{QStringLiteral("Reelcraft.wsVidora")};
    QtFolderDialog folderDialog;
    QtDiscFileDialog discFileDialog{discDevices};
    XdgAutoPlay autoPlay;
    XdgShellOpen shellOpen;
    DBusScreenSaver screenSaver;
    DBusMediaControls mediaControls;
};

LinuxPlatform::LinuxPlatform(QString appDir, QString settingsDir)
    : appDir_(std::move(appDir)),
      settingsDir_(std::move(settingsDir)),
      services_(std::make_unique<Services>()) {}

LinuxPlatform::~LinuxPlatform() = default;

Platform LinuxPlatform::platform() const {
    Platform platform;
    platform.appDir = appDir_;
    platform.settingsDir = settingsDir_;
    // Read again on each call of platform(); empty when /proc/self/exe cannot be read.
    platform.executable = runningExecutable();
    // Captures the address of the discDevices member, so every player made later shares the one
    // LinuxDiscDevices. The environment is read at each call and split on single spaces, skipping
    // empty pieces, so an engine argument cannot contain a space.
    platform.makePlayer = [devices = &services_->discDevices] {
        // VIDORA_PLAYER_ARGS adds engine arguments, e.g. "--aout=adummy" for a silent run.
        const QStringList extra =
            qEnvironmentVariable("VIDORA_PLAYER_ARGS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return std::unique_ptr<PlayerControl>(std::make_unique<VlcPlayer>(*devices, extra));
    };
    platform.makeSkin = [](QSize initialSize) {
        return std::unique_ptr<SkinMovie>(std::make_unique<QmlSkinMovie>(initialSize));
    };
    platform.splash = &services_->splash;
    platform.messages = &services_->messages;
    platform.waits = &services_->waits;
    platform.drives = &services_->drives;
    platform.discDevices = &services_->discDevices;
    platform.tray = &services_->tray;
    platform.folders = &services_->folders;
    platform.wallpaper = &services_->wallpaper;
    platform.diskSpace = &services_->diskSpace;
    platform.instanceLock = &services_->instanceLock;
    platform.instanceChannel = &services_->instanceChannel;
    platform.autoPlay = &services_->autoPlay;
    platform.folderDialog = &services_->folderDialog;
    platform.discFileDialog = &services_->discFileDialog;
    platform.shellOpen = &services_->shellOpen;
    platform.screenSaver = &services_->screenSaver;
    platform.mediaControls = &services_->mediaControls;
    // Ends at once: no close handler runs. The instance lock file names a process that is
    // gone, so the next start takes it over.
    platform.endProcess = [](int code) { std::_Exit(code); };
    return platform;
}

}  // namespace vidora
