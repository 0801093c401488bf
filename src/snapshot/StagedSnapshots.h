#pragma once

#include <QString>

class QImage;

namespace vidora {

// The name of the newest staged snapshot ("IMG_*.jpg") in `folder`: the last by name, since the
// player's sequence numbers sort in the order they were written. Empty when there is none.
QString newestStagedSnapshot(const QString& folder);

// Saves `picture` as a BMP file, replacing `file` only once the new one is complete. Throws
// FileWriteError when it cannot be written whole; false for a picture that cannot be encoded.
bool saveBitmap(const QImage& picture, const QString& file);

}  // namespace vidora
