#pragma once

#include <QString>

namespace vidora {

// What tells one disc from another, however it is reached: the size and the first bytes of its
// VIDEO_TS.IFO (the disc's table of titles), so that a drive, an image of the disc and a copy of
// its files give the same fingerprint. `designator` is a drive or a disc image (read as an
// ISO 9660 file system) or a DVD folder (holding VIDEO_TS, or VIDEO_TS itself). Empty when the
// file is missing or cannot be read.
QString discFingerprint(const QString& designator);

}  // namespace vidora
