#pragma once

#include <QString>

namespace vidora {

// Builds the control bar's movie from its two stored pieces: the 100 bytes of `headerFile`
// after its 8-byte lead-in, then every byte of `bodyFile` after its 10-byte lead-in. Throws
// std::runtime_error when a piece is missing or short, FileWriteError when the movie cannot be
// written (it is then not there at all).
void assembleSkinPieces(const QString& headerFile, const QString& bodyFile,
                        const QString& movieFile);

}  // namespace vidora
