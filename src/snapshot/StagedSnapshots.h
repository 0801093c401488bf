#pragma once

class QImage;
class QString;

namespace vidora {

// Saves `picture` as a BMP file, replacing `file` only once the new one is complete. Throws
// FileWriteError when it cannot be written whole; false for a picture that cannot be encoded.
bool saveBitmap(const QImage& picture, const QString& file);

}  // namespace vidora
