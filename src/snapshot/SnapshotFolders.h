#pragma once

#include <QString>

namespace vidora {

class UserFolders;

// The snapshot folder when none is set: the desktop folder, or where the desktop folder does not
// exist the pictures folder, else the home folder. Never empty.
QString defaultSnapshotFolder(const UserFolders& folders);

}  // namespace vidora
