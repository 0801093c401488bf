#pragma once

#include "capture/StillOrigin.h"

#include <QImage>
#include <QString>

#include <functional>

namespace vidora {

// Writes one still picture (a frame of a burst, a thumbnail sheet) whole or not at all, named
// and described by where it came from, and answers the file it wrote. Throws FileWriteError
// when it cannot, a full disk among the causes.
using StillSink = std::function<QString(const QImage& picture, const StillOrigin& origin)>;

}  // namespace vidora
