/*
 * Tells whether the file's owner is this process's real user.
 */
#include "platform/FileOwner.h"

#include <unistd.h>

namespace vidora {

bool ownedByCurrentUser(const QFileInfo& file) {
    return file.ownerId() == ::getuid();
}

}  // namespace vidora
