#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vidora {

class PlayerControl;
class SkinMovie;
class Splash;
class MessageBoxes;
class Waits;
class OpticalDrives;
class DiscDevices;
class TrayControl;
class UserFolders;
class Wallpaper;
class DiskSpace;
class InstanceLock;
class InstanceChannel;
class AutoPlay;
class FolderDialog;
class DiscFileDialog;
class ShellOpen;
class ScreenSaver;
class MediaControls;

// Everything the program needs from outside components and the operating system, handed to
// the program at construction. LinuxPlatform owns the real backends of a Linux desktop; tests
// hand in fakes.
struct Platform {
    QString appDir;  // the executable folder, without a trailing separator
    // The folder of Config.cfg and errorlog.txt (chooseSettingsFolder); empty: the program folder.
    QString settingsDir;
    // The running program's file as the file system names it: bytes that need not be valid text.
    QByteArray executable;
    std::function<std::unique_ptr<PlayerControl>()> makePlayer;
    std::function<std::unique_ptr<SkinMovie>(QSize initialSize)> makeSkin;
    Splash* splash = nullptr;
    MessageBoxes* messages = nullptr;
    Waits* waits = nullptr;
    OpticalDrives* drives = nullptr;
    DiscDevices* discDevices = nullptr;
    TrayControl* tray = nullptr;
    UserFolders* folders = nullptr;
    Wallpaper* wallpaper = nullptr;
    DiskSpace* diskSpace = nullptr;
    InstanceLock* instanceLock = nullptr;
    InstanceChannel* instanceChannel = nullptr;  // from a second start to the running program
    AutoPlay* autoPlay = nullptr;
    FolderDialog* folderDialog = nullptr;
    DiscFileDialog* discFileDialog = nullptr;
    ShellOpen* shellOpen = nullptr;
    ScreenSaver* screenSaver = nullptr;
    MediaControls* mediaControls = nullptr;  // the desktop's media controls
    // Ends the process at once, running no close handler.
    std::function<void(int code)> endProcess;
};

}  // namespace vidora
