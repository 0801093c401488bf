#pragma once

#include <QString>

namespace vidora {

// The folder that holds Config.cfg and errorlog.txt. A program folder the user can write (the
// build folder, a copy in the home folder, a USB stick) keeps them beside the executable; a
// program folder the user cannot write (a system-wide install) leaves them to the user's own
// configuration folder, userSettingsFolder(), whether or not that can be used: a settings file
// there is still read, and the first write says why it failed. Decided by a real write in the
// program folder: permissions, ACLs and read-only mounts all show there, and a path says nothing
// about them. Nothing is made: the settings writer makes the folder it writes into.
QString chooseSettingsFolder(const QString& appDir);

// Whether a new file can be created in `folder`: one is created there and removed again.
bool canCreateFilesIn(const QString& folder);

// The user's configuration folder (userConfigHome()) + "/Vidora": ~/.config/Vidora by default.
QString userSettingsFolder();

}  // namespace vidora
