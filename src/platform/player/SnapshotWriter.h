#pragma once

#include "platform/player/TargetOptions.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace vidora {

// Writes `picture` as the snapshot settings ask (folder, prefix, format, numbered or
// time-stamped name) and answers the path written, or an empty text when nothing could be
// written. The file appears whole under its final name or not at all: it is written under a
// temporary name in the same folder and then renamed. A format the image writer does not know
// is written as PNG with the extension "png".
QString writeSnapshot(const QImage& picture, const SnapshotSettings& settings,
                      const QDateTime& moment = QDateTime::currentDateTime());

}  // namespace vidora
