#include "snapshot/StagedSnapshots.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (!picture.save(&out, "BMP")) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace vidora
