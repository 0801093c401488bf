#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

namespace vidora {

// Where a still came from: what its name and its metadata tell.
struct StillOrigin {
    QString discLabel;    // the disc's name as the drive menu shows it; empty when unknown
    int title = 0;        // the title's number, from 1; 0 when unknown
    int chapter = 0;      // the chapter's number, from 1; 0 when unknown
    qint64 timeMs = -1;   // the frame's time in its title, in milliseconds; negative: unknown
    QSize storedSize;     // the frame as the disc stores it (720 x 576); empty when unknown
    QSize displayAspect;  // the shape it is shown in (4:3, 16:9); empty when unknown
    QDateTime captured;   // when it was taken
};

// The title's time as a name and the metadata give it: 00-41-07.360 (hours, minutes, seconds,
// milliseconds). `separator` goes between hours, minutes and seconds.
QString stillTimecode(qint64 timeMs, QChar separator);

}  // namespace vidora
