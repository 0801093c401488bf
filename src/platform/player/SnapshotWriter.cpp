/*
 * Saves a captured picture as a snapshot file. It picks the folder: the one in the settings, else
 * Pictures, else home. It settles on a format the image writer can encode and names the file
 * either from the folder's current entries or by the moment given. Encoding goes through
 * QSaveFile, so the final name only appears after commit. Each failure logs a warning and returns
 * an empty path.
 */
#include "platform/player/SnapshotWriter.h"

#include "platform/player/PlayerLog.h"
#include "platform/player/SnapshotNaming.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace vidora {

namespace {

QString snapshotFolder(const SnapshotSettings& settings) {
    if (!settings.folder.isEmpty()) return settings.folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

// The image writer's name of a format and the extension files of it get.
struct FileFormat {
    QByteArray writerFormat;
    QString extension;
};

FileFormat fileFormat(const QString& requested) {
    // The format is looked up lower-cased, but the extension keeps the requested spelling, so
    // "JPG" writes JPEG data under ".JPG" where the writer lists "jpg".
    const QByteArray format = requested.toLower().toLatin1();
    if (QImageWriter::supportedImageFormats().contains(format)) return {format, requested};
    qCWarning(lcPlayer) << "snapshot format" << requested << "is not supported; writing PNG";
    return {"png", QStringLiteral("png")};
}

}  // namespace

QString writeSnapshot(const QImage& picture, const SnapshotSettings& settings,
                      const QDateTime& moment) {
    if (picture.isNull()) return {};
    const QDir folder(snapshotFolder(settings));
    if (!folder.exists()) {
        qCWarning(lcPlayer) << "snapshot folder" << folder.path() << "does not exist";
        return {};
    }
    const FileFormat format = fileFormat(settings.format);
    const QString name =
        settings.sequential
            ? nextSequentialSnapshotName(folder.entryList(QDir::Files | QDir::Hidden),
                                         settings.prefix, format.extension)
            : timestampedSnapshotName(settings.prefix, format.extension, moment);
    const QString path = folder.filePath(name);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPlayer) << "cannot write snapshot" << path << file.errorString();
        return {};
    }
    QImageWriter writer(&file, format.writerFormat);
    // What this quality value does depends on the format being written.
    writer.setQuality(90);
    if (!writer.write(picture)) {
        qCWarning(lcPlayer) << "cannot encode snapshot" << path << writer.errorString();
        // Cancelling drops the temporary file, so nothing appears under the final name.
        file.cancelWriting();
        return {};
    }
    // The rename to the final name happens here; if it fails, the path is not returned.
    if (!file.commit()) {
        qCWarning(lcPlayer) << "cannot write snapshot" << path << file.errorString();
        return {};
    }
    return path;
}

}  // namespace vidora
