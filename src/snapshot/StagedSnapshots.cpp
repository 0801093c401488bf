/*
 * Encodes the picture as BMP in memory, then hands the bytes to writeWholeFile; nothing is written
 * when encoding fails.
 */
#include "snapshot/StagedSnapshots.h"

#include "platform/WholeFile.h"

#include <QBuffer>
#include <QImage>

namespace vidora {

bool saveBitmap(const QImage& picture, const QString& file) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) return false;
    writeWholeFile(file, encoded);
    return true;
}

}  // namespace vidora
