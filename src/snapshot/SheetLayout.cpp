/*
 * Lays out and paints a contact sheet. sheetSampleTimes picks when to sample a video, and
 * showsPicture tells real frames from black ones. composeSheet draws a title header and a grid of
 * cells, each either a picture or a crossed-out placeholder, with its time beneath. sheetCellRect
 * gives the grid geometry, and every cell takes the shape of the first real picture.
 */
#include "snapshot/SheetLayout.h"

#include "playback/FormatTime.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vidora {

namespace {

constexpr int kMargin = 8;
constexpr int kLabelHeight = 22;
constexpr int kHeaderHeight = 64;
// The brightest a pixel of a picture without picture may be, of 255.
constexpr int kBlackLevel = 32;
const QColor kBackground(24, 24, 24);
const QColor kText(235, 235, 235);

}  // namespace

QList<qint64> sheetSampleTimes(qint64 lengthMs, int columns, int rows) {
    if (lengthMs <= 0 || columns <= 0 || rows <= 0) return {};
    // There is at most one cell per kSheetMinimumSpacingMs of video, at least one, and at most the
    // grid. Each time is the centre of an equal slice, so 4 cells over 60000 ms sample at 7500,
    // 22500, 37500 and 52500.
    const qint64 cells =
        std::clamp<qint64>(lengthMs / kSheetMinimumSpacingMs, 1, qint64(columns) * rows);
    QList<qint64> times;
    for (qint64 i = 0; i < cells; ++i) times.append(lengthMs * (2 * i + 1) / (2 * cells));
    return times;
}

bool showsPicture(const QImage& picture) {
    if (picture.isNull()) return false;
    // A grid of samples is enough to tell black from a picture.
    const int stepX = std::max(1, picture.width() / 32);
    const int stepY = std::max(1, picture.height() / 32);
    for (int y = stepY / 2; y < picture.height(); y += stepY)
        for (int x = stepX / 2; x < picture.width(); x += stepX)
            if (qGray(picture.pixel(x, y)) > kBlackLevel) return true;
    return false;
}

namespace {

int cellWidthOf(int columns, int width) {
    // Columns share what the margins leave, never less than 16 pixels: 4 columns in 800 give (800
    // - 40) / 4 = 190.
    return std::max(16, (width - kMargin * (columns + 1)) / columns);
}

}  // namespace

QRect sheetCellRect(int index, int columns, int width, QSize shape) {
    columns = std::max(1, columns);
    const int cellWidth = cellWidthOf(columns, width);
    // Pictures keep the shape's aspect ratio, 4:3 when it is empty. A 190-wide cell of 720 x 576
    // video is 190 * 576 / 720 = 152 high.
    const int pictureHeight = shape.isEmpty()
                                  ? cellWidth * 3 / 4
                                  : std::max(1, cellWidth * shape.height() / shape.width());
    return QRect(kMargin + (index % columns) * (cellWidth + kMargin),
                 kHeaderHeight + (index / columns) * (pictureHeight + kLabelHeight + kMargin),
                 cellWidth, pictureHeight);
}

QImage composeSheet(const QList<SheetCell>& cells, int columns, int width,
                    const SheetTexts& texts) {
    columns = std::max(1, columns);
    const int cellWidth = cellWidthOf(columns, width);
    // The first cell that shows a picture sets the shape of every cell, so placeholders line up
    // with the frames.
    QSize shape(4, 3);
    for (const SheetCell& cell : cells) {
        if (showsPicture(cell.picture)) {
            shape = cell.picture.size();
            break;
        }
    }
    // Rows round up, and the height is measured from the grid's last slot even when the last row
    // is only part full: 7 cells in 3 columns make 3 rows, sized from slot 8.
    const int rows = int((cells.size() + columns - 1) / columns);
    const QRect last = sheetCellRect(std::max(0, rows * columns - 1), columns, width, shape);
    const int height = last.bottom() + 1 + kLabelHeight + kMargin;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(kText);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    const QRect header(kMargin, 4, width - 2 * kMargin, kHeaderHeight - 8);
    // The title takes the upper half of the header, and the details take the lower half in smaller
    // plain text.
    painter.drawText(header.adjusted(0, 0, 0, -header.height() / 2),
                     Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    font.setPixelSize(15);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(header.adjusted(0, header.height() / 2, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, texts.details);

    font.setPixelSize(14);
    painter.setFont(font);
    for (int i = 0; i < cells.size(); ++i) {
        const SheetCell& cell = cells[i];
        const QRect picture = sheetCellRect(i, columns, width, shape);
        if (showsPicture(cell.picture)) {
            painter.drawImage(picture, cell.picture);
        } else {
            // A cell without picture is crossed out and says so.
            painter.fillRect(picture, Qt::black);
            painter.setPen(QPen(QColor(150, 40, 40), 2));
            painter.drawRect(picture.adjusted(1, 1, -1, -1));
            painter.drawLine(picture.topLeft(), picture.bottomRight());
            painter.drawLine(picture.topRight(), picture.bottomLeft());
            painter.setPen(kText);
            painter.drawText(picture, Qt::AlignCenter | Qt::TextWordWrap, texts.noPicture);
        }
        painter.setPen(kText);
        painter.drawText(QRect(picture.left(), picture.bottom() + 1, cellWidth, kLabelHeight),
                         Qt::AlignCenter, FormatTime(std::int32_t(cell.timeMs / 1000)));
    }
    return sheet;
}

}  // namespace vidora
