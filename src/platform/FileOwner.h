#pragma once

#include <QFileInfo>

namespace vidora {

// True when the file belongs to the user running the program. In a folder shared by every user
// (a TEMP of /tmp) only the user's own files are the program's to replace or delete.
bool ownedByCurrentUser(const QFileInfo& file);

}  // namespace vidora
