/*
 * Turns a decoded frame into a still file. stillPicture picks the stored picture or one scaled to
 * the display aspect; encodeStill encodes it into memory with an image writer and adds the
 * origin's metadata for PNG and JPEG; nextStillName picks the name by the settings' naming mode.
 * writeStill chains these: it checks the folder, lists its entries, names the still from that
 * listing, encodes, and only then hands the bytes to writeWholeFile.
 */
#include "capture/StillWriter.h"

#include "capture/CaptureLog.h"
#include "capture/StillMetadata.h"
#include "capture/StillNaming.h"
#include "platform/WholeFile.h"
#include "player/VideoGeometry.h"
#include "snapshot/SnapshotNaming.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace vidora {

// AsStored answers the frame itself; every other StillSize goes through atDisplayAspect with the
// sample aspect.
QImage stillPicture(const QImage& storedFrame, QSize sampleAspect, StillSize size) {
    return size == StillSize::AsStored ? storedFrame : atDisplayAspect(storedFrame, sampleAspect);
}

QByteArray encodeStill(const QImage& picture, const QByteArray& format, int quality,
                       const StillOrigin& origin) {
    // A null picture gives an empty array, which writeStill reads as "cannot be encoded".
    if (picture.isNull()) return {};
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // The writer fills `encoded` in memory through the buffer, so nothing reaches the disk here.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // Only the exact lowercase "png" gets the text keywords and the PNG metadata path.
    const bool png = format == "png";
    if (png) {
        // PNG's own keywords, which file browsers show beside the XMP.
        writer.setText(QStringLiteral("Title"), stillDescription(origin).section(u';', 0, 0));
        writer.setText(QStringLiteral("Comment"), stillDescription(origin));
        writer.setText(QStringLiteral("Software"), stillSoftware());
        if (!origin.discLabel.trimmed().isEmpty())
            writer.setText(QStringLiteral("Source"), origin.discLabel.trimmed());
    }
    // On failure the writer's reason is logged and the caller gets an empty array.
    if (!writer.write(picture)) {
        qCWarning(lcCapture) << "cannot encode a still as" << format << writer.errorString();
        return {};
    }
    // Only "png", "jpeg" and "jpg" get the origin's metadata added to the encoded bytes; any other
    // format, such as "bmp", comes back as the writer produced it.
    return png || format == "jpeg" || format == "jpg" ? withStillMetadata(encoded, origin)
                                                      : encoded;
}

QString nextStillName(const CaptureSettings& settings, const StillOrigin& origin,
                      const QStringList& existingNames, const QString& sequentialPrefix) {
    const QString extension = stillExtension(settings.format);
    return settings.names == StillNames::Template
               ? templateStillName(settings.nameTemplate, origin, extension, existingNames)
               : nextSequentialSnapshotName(existingNames, sequentialPrefix, extension);
}

// Hidden and system entries are listed too, and so are folders; only "." and ".." are left out.
QStringList folderEntries(const QString& folder) {
    // Every entry takes its name, whatever its kind and whoever owns it.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QString writeStill(const QImage& picture, const StillOrigin& origin,
                   const CaptureSettings& settings, const QString& folder,
                   const QString& sequentialPrefix) {
    // A null picture returns before the folder is checked, so it never throws, even for a missing
    // folder.
    if (picture.isNull()) return {};
    const QDir dir(folder);
    // An empty path is rejected outright because QDir("") would stand for the current directory.
    if (folder.isEmpty() || !dir.exists())
        throw FileWriteError(folder, QStringLiteral("the folder does not exist"), false);
    // A folder whose names cannot be read could hide the one the new still would replace.
    if (!QFileInfo(folder).isReadable())
        throw FileWriteError(folder, QStringLiteral("the folder cannot be read"), false);
    // The name is chosen from the listing taken at this moment.
    const QString name = nextStillName(settings, origin, folderEntries(folder), sequentialPrefix);
    const QString path = dir.filePath(name);
    // PNG passes -1, the writer's default quality; every format other than Png is written as
    // "jpeg" with the settings' jpegQuality.
    const QByteArray encoded =
        encodeStill(picture, settings.format == StillFormat::Png ? "png" : "jpeg",
                    settings.format == StillFormat::Png ? -1 : settings.jpegQuality, origin);
    // A failed encoding returns before any file is created.
    if (encoded.isEmpty()) return {};
    writeWholeFile(path, encoded);
    return path;
}

}  // namespace vidora
