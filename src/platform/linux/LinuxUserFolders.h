#pragma once

#include "platform/UserFolders.h"

namespace vidora {

// The user's folders as the freedesktop.org conventions give them.
class LinuxUserFolders : public UserFolders {
public:
    // The desktop folder of xdg-user-dirs (or ~/Desktop); empty when that folder does not exist,
    // since snapshots cannot be saved into it and the program never creates a user's desktop.
    QString desktopFolder() const override;
    // The pictures folder of xdg-user-dirs (or ~/Pictures); empty when that folder does not exist.
    QString picturesFolder() const override;
    // The program's own folder below $XDG_DATA_HOME/backgrounds (~/.local/share/backgrounds),
    // created when missing; empty when it cannot be created. Staged snapshots in it are deleted
    // freely, so it holds nothing but the program's files.
    QString wallpaperFolder() const override;
    QString tempFolder() const override;
};

}  // namespace vidora
