// The thumbnail sheet's arithmetic and drawing: how many cells a title gives and where they
// fall, what counts as a picture, and a cell without one.
#include "snapshot/SheetLayout.h"

#include <gtest/gtest.h>

#include <QImage>

namespace vidora::test {
namespace {

TEST(SheetLayout, CellsFallInTheMiddleOfEqualPartsAndShortTitlesGiveFewer) {
    const struct {
        qint64 lengthMs;
        int columns, rows;
        QList<qint64> times;
    } cases[] = {
        // A minute in 4 x 5 cells: one every three seconds, from the middle of the first part.
        {60000, 4, 5, {1500,  4500,  7500,  10500, 13500, 16500, 19500, 22500, 25500, 28500,
                       31500, 34500, 37500, 40500, 43500, 46500, 49500, 52500, 55500, 58500}},
        // Shorter than the grid at a second a cell: one cell per whole second.
        {5500, 4, 5, {550, 1650, 2750, 3850, 4950}},
        // Less than a second still gives its one cell.
        {400, 4, 5, {200}},
        {0, 4, 5, {}},
        {60000, 0, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthMs);
        EXPECT_EQ(sheetSampleTimes(c.lengthMs, c.columns, c.rows), c.times);
    }
}

TEST(SheetLayout, OnlyAPictureWithSomethingLightInItShowsAPicture) {
    QImage black(720, 576, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage nearBlack = black;
    nearBlack.fill(QColor(20, 20, 20));
    QImage dark = black;  // a dark scene with a light patch
    for (int y = 200; y < 260; ++y)
        for (int x = 300; x < 400; ++x) dark.setPixel(x, y, qRgb(200, 200, 200));
    const struct {
        const char* name;
        QImage picture;
        bool shows;
    } cases[] = {{"null", QImage(), false},
                 {"black", black, false},
                 {"near black", nearBlack, false},
                 {"dark with a light patch", dark, true}};
    for (const auto& c : cases) EXPECT_EQ(showsPicture(c.picture), c.shows) << c.name;
}

TEST(SheetLayout, TheSheetHasTheWidthAskedForAndMarksACellWithoutPicture) {
    QImage green(768, 576, QImage::Format_RGB32);
    green.fill(Qt::green);
    QList<SheetCell> cells;
    for (int i = 0; i < 6; ++i) cells.append({i == 4 ? QImage() : green, i * 10000});
    const QImage sheet = composeSheet(cells, 4, 1280, {"DISC", "Title 1", "no picture"});
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.width(), 1280);

    // The cells take the pictures' proportions; the middle of each is the picture's, but not
    // in the cell without one.
    const auto middleOfCell = [&](int index) {
        const QRect cell = sheetCellRect(index, 4, 1280, green.size());
        EXPECT_NEAR(double(cell.width()) / cell.height(), 768.0 / 576.0, 0.02);
        EXPECT_TRUE(sheet.rect().contains(cell));
        return sheet.pixel(cell.center());
    };
    EXPECT_EQ(middleOfCell(0), qRgb(0, 255, 0));
    EXPECT_EQ(middleOfCell(5), qRgb(0, 255, 0));
    EXPECT_NE(middleOfCell(4), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace vidora::test
