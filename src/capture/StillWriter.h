#pragma once

#include "capture/CaptureSettings.h"
#include "capture/StillOrigin.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vidora {

// The prefix of numbered still names: IMG_00001.jpg.
inline const QString kSequentialStillPrefix = QStringLiteral("IMG_");

// The decoded frame `storedFrame` (at the size the disc stores it, with its sample aspect
// ratio; 0 x 0 when unknown) at the size `size` asks: as stored, or scaled to the display
// aspect as the viewer sees it.
QImage stillPicture(const QImage& storedFrame, QSize sampleAspect, StillSize size);

// The name writeStill() gives a still from `origin` in a folder holding `existingNames` (every
// entry of it): numbered `sequentialPrefix`<n>, or the name template filled, with the extension
// of the settings' format.
QString nextStillName(const CaptureSettings& settings, const StillOrigin& origin,
                      const QStringList& existingNames,
                      const QString& sequentialPrefix = kSequentialStillPrefix);
// Every entry of `folder`, whatever its kind: the names a new still must not take.
QStringList folderEntries(const QString& folder);

// The one writer of every still: snapshots, the frames of a burst, thumbnail sheets.
//
// Writes `picture` as it is into `folder` in the format of `settings` (JPEG at its quality, or
// PNG), named as `settings` asks (numbered `sequentialPrefix`<n>, or the name template filled
// from `origin`), never over an existing entry of the folder (compared without regard to
// case), with `origin` in its metadata. The file appears whole under its name or not at all.
// Answers the path written; an empty text for a picture that cannot be encoded. Throws
// FileWriteError when the folder is missing or cannot be read, or the file cannot be written
// (diskFull() for a full disk).
QString writeStill(const QImage& picture, const StillOrigin& origin,
                   const CaptureSettings& settings, const QString& folder,
                   const QString& sequentialPrefix = kSequentialStillPrefix);

// `picture` encoded as `format` names it (an image writer's format: "jpeg", "png", "bmp"...),
// at `quality` where the format has one, with `origin` in its metadata when the format can
// carry it (JPEG and PNG). Empty when it cannot be encoded.
QByteArray encodeStill(const QImage& picture, const QByteArray& format, int quality,
                       const StillOrigin& origin);

}  // namespace vidora
