#pragma once

#include "skinhost/SkinLoadError.h"

#include <QString>

#include <string>

namespace vidora {

// The start-up report of a skin file that cannot be used (missing, empty, cut short, not a skin):
// `what` names the file and the fault, followed by the way out. A damaged skin is a damaged
// installation.
SkinLoadError damagedSkin(const std::string& what);

// Builds the control bar's movie from its two stored pieces: the 100 bytes of `headerFile`
// after its 8-byte lead-in, then every byte of `bodyFile` after its 10-byte lead-in. Throws
// damagedSkin() when a piece is missing or short, FileWriteError when the movie cannot be
// written (it is then not there at all); both name the file.
void assembleSkinPieces(const QString& headerFile, const QString& bodyFile,
                        const QString& movieFile);

}  // namespace vidora
