#include "snapshot/StagedSnapshots.h"

#include "platform/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace vidora {

QString newestStagedSnapshot(const QString& folder) {
    if (folder.isEmpty()) return QString();
    // Matched in the letter case the player writes, as the staged files are cleared: the
    // temporary folder holds other programs' pictures too.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("IMG_*.jpg")},
                               QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    return names.isEmpty() ? QString() : names.last();
}

bool saveBitmap(const QImage& picture, const QString& file) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) return false;
    writeWholeFile(file, encoded);
    return true;
}

}  // namespace vidora
