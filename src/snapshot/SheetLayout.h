#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace vidora {

// A thumbnail sheet: one picture of a title, a grid of its frames at equal intervals under a
// header.

// Sample points lie at least this far apart: closer ones would show the same scene.
inline constexpr qint64 kSheetMinimumSpacingMs = 1000;

// The times of the cells for a title of `lengthMs`: the middle of each of as many equal parts
// as the grid has cells, or fewer for a title too short to give each cell a second of its own
// (at least one cell for any title with a length; none without).
QList<qint64> sheetSampleTimes(qint64 lengthMs, int columns, int rows);

// Whether `picture` shows something: neither null nor all but black.
bool showsPicture(const QImage& picture);

struct SheetCell {
    QImage picture;  // at its display aspect; null (or black) marks the cell as without picture
    qint64 timeMs = 0;
};

struct SheetTexts {
    QString title;      // the header's first line: the disc
    QString details;    // its second line: title, duration, frame size
    QString noPicture;  // written into a cell without picture
};

// Where the picture of cell `index` lies on a sheet of `columns` columns, `width` pixels wide,
// whose pictures have the proportions of `shape`.
QRect sheetCellRect(int index, int columns, int width, QSize shape);

// The sheet: the header, then the cells row by row in `columns` columns, each with its time
// (hh:mm:ss) under it, `width` pixels wide. Cells take the proportions of the first picture
// there is (4:3 without any).
QImage composeSheet(const QList<SheetCell>& cells, int columns, int width, const SheetTexts& texts);

}  // namespace vidora
