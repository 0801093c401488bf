#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace vidora {

// Where a still picture came from.
struct StillSource {
    QString discLabel;
    int title = -1;      // as the engine counts titles; -1 when unknown
    int chapter = -1;    // from 0; -1 for a picture of more than one chapter (a sheet)
    qint64 timeMs = -1;  // the time of the title it shows; -1 for a sheet
    QSize storedSize;    // the frame as the disc stores it
    QSize displaySize;   // the frame at its display aspect
};

// Writes one still picture whole (or not at all) and answers the file it wrote. Throws
// FileWriteError when it cannot, a full disk among the causes.
using StillSink = std::function<QString(const QImage& picture, const StillSource& source)>;

}  // namespace vidora
