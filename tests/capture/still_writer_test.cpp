/*
 * Tests stillPicture and writeStill together. stillPicture sizes a stored frame as the settings
 * ask, and writeStill saves it into a folder in the chosen format, under a name not yet taken,
 * with metadata, and returns the path. The fixture writes a synthetic PAL frame into a temporary
 * folder. Helpers compare pixels and read the metadata back through ImageMagick's identify, and
 * that test is skipped when identify is absent. Failures must throw FileWriteError and leave no
 * file, and no existing file may be replaced.
 */
#include "capture/StillWriter.h"

#include "DiskFillsAfter.h"
#include "capture/StillMetadata.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace vidora {
namespace {

// A frame as a PAL disc stores it: 720 x 576, shown at 4:3.
QImage storedFrame() {
    // Coloured bars on black give lossy compression edges to change, while PNG must keep every
    // pixel exactly.
    QImage frame(720, 576, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red};
    for (int i = 0; i < 6; ++i) painter.fillRect(i * 120, 0, 120, 400, bars[i]);
    return frame;
}

StillOrigin origin(const QString& label = QStringLiteral("HOLIDAY_2004")) {
    StillOrigin o;
    o.discLabel = label;
    o.title = 1;
    o.chapter = 3;
    o.timeMs = 2467360;
    o.storedSize = QSize(720, 576);
    o.displayAspect = QSize(4, 3);
    o.captured = QDateTime(QDate(2026, 12, 13), QTime(17, 6, 38, 250));
    return o;
}

// The properties ImageMagick's identify reads from a file: "exif:Software" and the like.
std::map<std::string, std::string> identified(const QString& file) {
    // A run that fails or takes over a minute gives an empty map, so every lookup yields an empty
    // string and the comparisons fail.
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-verbose"), file});
    if (!identify.waitForFinished(60000) || identify.exitCode() != 0) return {};
    std::map<std::string, std::string> properties;
    bool inProperties = false;
    for (const QString& line : QString::fromUtf8(identify.readAllStandardOutput()).split(u'\n')) {
        // identify -verbose lists the properties under an indented Properties: heading, one name:
        // value pair per line, indented four spaces.
        if (line.startsWith(QStringLiteral("  Properties:"))) {
            inProperties = true;
        } else if (inProperties && line.startsWith(QStringLiteral("    "))) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            properties[line.left(colon).trimmed().toStdString()] =
                line.mid(colon + 2).toStdString();
        } else if (inProperties) {
            // The first line without the four-space indent ends the properties block.
            inProperties = false;
        }
    }
    return properties;
}

// The mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // The sum covers three channels per pixel, so this is the mean difference per channel on a 0
    // to 255 scale. Only a's size is walked, so b must be at least as large.
    return sum / (3.0 * a.width() * a.height());
}

class StillWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Hidden files are listed too, so a leftover temporary from a failed write is counted.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QString write(const CaptureSettings& settings, const StillOrigin& from = origin()) {
        // 16:15 is the pixel shape of 720x576 shown at 4:3: 720 * 16 / 15 = 768, the viewed width
        // the cases expect.
        return writeStill(stillPicture(storedFrame(), QSize(16, 15), settings.size), from, settings,
                          dir.path());
    }

    QTemporaryDir dir;
};

TEST_F(StillWriterTest, FormatAndSizeAsTheSettingsSay) {
    struct Case {
        StillFormat format;
        StillSize size;
        QByteArray readerFormat;
        QSize expected;
    };
    const Case cases[] = {
        {StillFormat::Jpeg, StillSize::AsViewed, "jpeg", {768, 576}},
        {StillFormat::Jpeg, StillSize::AsStored, "jpeg", {720, 576}},
        {StillFormat::Png, StillSize::AsViewed, "png", {768, 576}},
        {StillFormat::Png, StillSize::AsStored, "png", {720, 576}},
    };
    // Every case writes into the same folder, so the listing after the loop shows how names are
    // given across formats.
    for (const Case& c : cases) {
        CaptureSettings settings;
        settings.format = c.format;
        settings.size = c.size;
        const QString path = write(settings);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.readerFormat) << path.toStdString();
        EXPECT_EQ(reader.read().size(), c.expected) << path.toStdString();
    }
    // The default names go on numbering in each format.
    EXPECT_EQ(files(),
              QStringList({"IMG_00001.jpg", "IMG_00001.png", "IMG_00002.jpg", "IMG_00002.png"}));
}

TEST_F(StillWriterTest, PngHoldsThePictureTheJpegApproaches) {
    CaptureSettings png;
    png.format = StillFormat::Png;
    png.size = StillSize::AsStored;
    CaptureSettings jpeg = png;
    jpeg.format = StillFormat::Jpeg;
    // Converting to the frame's own format makes the QImage comparison test pixels rather than
    // pixel formats.
    const QImage lossless = QImage(write(png)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(lossless, storedFrame());
    const QImage lossy = QImage(write(jpeg)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(lossy.size(), lossless.size());
    // The JPEG must be close to the frame, under 3 of 255 per channel, but not identical to it.
    EXPECT_LT(meanDifference(lossless, lossy), 3.0);
    EXPECT_GT(meanDifference(lossless, lossy), 0.0);

    // Quality is the JPEG's: a lower one makes a smaller file.
    jpeg.jpegQuality = 20;
    const QString poor = write(jpeg);
    // IMG_00001.jpg is the JPEG written above at the default quality. The quality-20 file takes
    // the next name.
    EXPECT_LT(QFileInfo(poor).size(), QFileInfo(dir.filePath("IMG_00001.jpg")).size());
}

TEST_F(StillWriterTest, MetadataIsReadByAnotherToolInBothFormats) {
    if (QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
        GTEST_SKIP() << "ImageMagick's identify is missing";
    CaptureSettings settings;
    settings.names = StillNames::Template;
    const QString jpeg = write(settings, origin(QStringLiteral("Ferien 2004 – Åland")));
    EXPECT_EQ(QFileInfo(jpeg).fileName(), "Ferien 2004 – Åland_T01_C03_00-41-07.360.jpg");
    auto exif = identified(jpeg);
    EXPECT_EQ(exif["exif:Software"], "Vidora 1.0.0");
    EXPECT_EQ(exif["exif:DateTimeOriginal"], "2026:12:13 17:06:38");
    EXPECT_EQ(exif["exif:SubSecTimeOriginal"], "250");
    EXPECT_EQ(exif["exif:OffsetTimeOriginal"].size(), 6u);  // +01:00
    EXPECT_EQ(exif["exif:PixelXDimension"], "720");
    EXPECT_EQ(exif["exif:PixelYDimension"], "576");
    // identify reports the JPEG comment under the key comment, and it must hold the whole
    // description stillDescription builds.
    EXPECT_EQ(exif["comment"], stillDescription(origin("Ferien 2004 – Åland")).toStdString());

    settings.format = StillFormat::Png;
    const QString png = write(settings);
    auto text = identified(png);
    // PNG text entries appear under bare keys, and the EXIF fields under exif: keys.
    EXPECT_EQ(text["Software"], "Vidora 1.0.0");
    EXPECT_EQ(text["Source"], "HOLIDAY_2004");
    EXPECT_EQ(text["Title"], "HOLIDAY_2004, title 1, chapter 3, 00:41:07.360");
    EXPECT_EQ(text["Comment"], stillDescription(origin()).toStdString());
    EXPECT_EQ(text["exif:Software"], "Vidora 1.0.0");
    EXPECT_EQ(text["exif:ImageDescription"], "HOLIDAY_2004, title 1, chapter 3, 00:41:07.360");

    // The description the clipboard gives is the one in the file.
    for (const QString& file : {jpeg, png}) {
        SCOPED_TRACE(file.toStdString());
        // Each file holds its own origin's label: the JPEG was written with the Åland label, the
        // PNG with the default one.
        EXPECT_EQ(readStillDescription(file),
                  stillDescription(origin(file == jpeg ? "Ferien 2004 – Åland" : "HOLIDAY_2004")));
    }
    EXPECT_EQ(stillDescription(origin()),
              "HOLIDAY_2004, title 1, chapter 3, 00:41:07.360; stored 720x576, shown 4:3; "
              "captured 2026-12-13 17:06:38 by Vidora 1.0.0");
}

TEST_F(StillWriterTest, ACaptureNeverReplacesAFile) {
    CaptureSettings settings;
    settings.names = StillNames::Template;
    // This file takes the plain name regardless of letter case, and the folder made next takes _2.
    // The capture must land on _3, and mine must keep its contents.
    QFile mine(dir.filePath("holiday_2004_t01_c03_00-41-07.360.JPG"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("HOLIDAY_2004_T01_C03_00-41-07.360_2.jpg"));
    EXPECT_EQ(QFileInfo(write(settings)).fileName(), "HOLIDAY_2004_T01_C03_00-41-07.360_3.jpg");
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
}

TEST_F(StillWriterTest, AFullDiskOrAMissingFolderLeavesNoFile) {
    for (const StillFormat format : {StillFormat::Jpeg, StillFormat::Png}) {
        CaptureSettings settings;
        settings.format = format;
        try {
            // Under DiskFillsAfter(4096) both formats must throw a FileWriteError that carries a
            // cause, and the folder must stay empty.
            const test::DiskFillsAfter full(4096);
            write(settings);
            ADD_FAILURE() << "written on a full disk";
        } catch (const FileWriteError& error) {
            EXPECT_FALSE(error.cause().isEmpty());
        }
        EXPECT_EQ(files(), QStringList());
    }
    // A target folder that does not exist makes writeStill throw. A null image gives an empty path
    // and writes nothing.
    EXPECT_THROW(writeStill(storedFrame(), origin(), {}, dir.filePath("gone")), FileWriteError);
    EXPECT_EQ(writeStill(QImage(), origin(), {}, dir.path()), QString());
    EXPECT_EQ(files(), QStringList());
}

}  // namespace
}  // namespace vidora
