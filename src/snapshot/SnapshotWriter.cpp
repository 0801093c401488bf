#include "snapshot/SnapshotWriter.h"

#include "capture/StillWriter.h"
#include "player/PlayerLog.h"
#include "snapshot/SnapshotNaming.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>

namespace vidora {

QString snapshotFolder(const SnapshotSettings& settings) {
    if (!settings.folder.isEmpty()) return settings.folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

namespace {

// The image writer's name of a format and the extension files of it get.
struct FileFormat {
    QByteArray writerFormat;
    QString extension;
};

FileFormat fileFormat(const QString& requested) {
    const QByteArray format = requested.toLower().toLatin1();
    if (QImageWriter::supportedImageFormats().contains(format)) return {format, requested};
    qCWarning(lcPlayer) << "snapshot format" << requested << "is not supported; writing PNG";
    return {"png", QStringLiteral("png")};
}

}  // namespace

QString writeSnapshot(const QImage& picture, const SnapshotSettings& settings,
                      const QDateTime& moment, const StillOrigin& origin) {
    if (picture.isNull()) return {};
    const QDir folder(snapshotFolder(settings));
    if (!folder.exists())
        throw FileWriteError(folder.path(), QStringLiteral("the folder does not exist"), false);
    // A folder whose names cannot be read could hide the one the next snapshot would replace.
    if (settings.sequential && !QFileInfo(folder.path()).isReadable())
        throw FileWriteError(folder.path(), QStringLiteral("the folder cannot be read"), false);
    const FileFormat format = fileFormat(settings.format);
    // Every entry takes its name, whatever its kind (a folder, a link to nowhere, a pipe) and
    // whoever owns it: the new file must not replace any, nor fail on one.
    const QString name =
        settings.sequential
            ? nextSequentialSnapshotName(folder.entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot),
                                         settings.prefix, format.extension)
            : timestampedSnapshotName(settings.prefix, format.extension, moment);
    const QString path = folder.filePath(name);

    // Encoded in memory first, so that the file is written in one checked piece.
    const QByteArray encoded = encodeStill(picture, format.writerFormat, 90, origin);
    if (encoded.isEmpty()) {
        qCWarning(lcPlayer) << "cannot encode snapshot" << path;
        return {};
    }
    writeWholeFile(path, encoded);
    return path;
}

}  // namespace vidora
