#pragma once

#include "capture/StillOrigin.h"
#include "player/TargetOptions.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace vidora {

// The folder snapshots go into: the one the settings name, else the user's pictures folder.
QString snapshotFolder(const SnapshotSettings& settings);

// Writes `picture` as the snapshot settings ask (folder, prefix, format, numbered or
// time-stamped name) and answers the path written, or an empty text for a picture that cannot
// be encoded. The file appears whole under its final name or not at all. Throws FileWriteError
// when the folder is missing or the file cannot be written (a full disk among the causes).
// A format the image writer does not know is written as PNG with the extension "png". JPEG and
// PNG files carry `origin` in their metadata (encodeStill).
QString writeSnapshot(const QImage& picture, const SnapshotSettings& settings,
                      const QDateTime& moment = QDateTime::currentDateTime(),
                      const StillOrigin& origin = {});

}  // namespace vidora
