// Bursts and thumbnail sheets against the real engine and the sample disc, whose every frame
// carries its number: a burst's frames follow each other, a sheet's cells show the frames of
// the times they claim, and neither leaves a part of a file behind.
#include "Controls.h"
#include "DiskFillsAfter.h"
#include "QStringPrinter.h"
#include "SampleFrames.h"
#include "app/KeyCommands.h"
#include "app/RealProgram.h"
#include "player/TitleFrameGrabber.h"
#include "snapshot/SheetLayout.h"
#include "snapshot/SnapshotBurst.h"
#include "snapshot/ThumbnailSheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>

#include <map>

namespace vidora::test {
namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

VlcPlayer& vlc(RealProgram& p) {
    return static_cast<VlcPlayer&>(p.program->player());
}

// The sample disc's title on screen, paused on a picture that stands; answers its frame.
std::optional<int> pausedTitle(RealProgram& p) {
    if (!p.start(sampleDisc()) || !p.playTitle()) return std::nullopt;
    // On a loaded machine the title's first picture can stand a while before the next one
    // comes: the pause is asked for only once the pictures are seen to move, so that the
    // picture that stands after it is the paused one.
    QWidget* video = p.program->player().widget();
    const std::optional<int> first = sampleFrameOnScreen(video);
    if (!waitUntil(
            [&] {
                const std::optional<int> now = sampleFrameOnScreen(video);
                return now && now != first;
            },
            10000))
        return std::nullopt;
    p.bar().gui_FSCommand(QStringLiteral("pause"), QString());
    return waitForStandingPicture(video, 10000);
}

// The frame numbers of the burst's files, in the order of their names.
std::vector<int> framesOf(const QString& folder, const QStringList& files) {
    std::vector<int> frames;
    for (const QString& file : files)
        frames.push_back(sampleFrameNumber(QImage(folder + '/' + file)).value_or(-1));
    return frames;
}

// A burst started while the title plays, and one started paused after it: each of its frames
// is the one after the last, and the disc stays paused on its last frame.
TEST(Burst, TakesConsecutiveFramesAndStaysPausedOnTheLast) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    PlayerControl& stage = p.program->player();
    const QString folder = p.snapshotDir.path();
    std::optional<int> onScreen;
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "paused");
        ASSERT_EQ(stage.playing(), playing);
        const qsizetype before = filesIn(folder).size();
        p.main().KeyDown(KeyCommand::Burst);
        ASSERT_TRUE(waitUntil([&] { return !p.program->burst().running(); }, 60000));

        const QStringList files = filesIn(folder).mid(before);
        ASSERT_EQ(files.size(), SnapshotBurst::kDefaultLength)
            << filesIn(folder).join(' ').toStdString();
        const std::vector<int> frames = framesOf(folder, files);
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i], frames[i - 1] + 1) << "file " << files[qsizetype(i)].toStdString();
        // Started paused, the first frame is the one on screen.
        if (!playing) {
            EXPECT_EQ(frames.front(), onScreen);
        }
        EXPECT_FALSE(stage.playing());
        onScreen = waitForStandingPicture(stage.widget(), 10000);
        EXPECT_EQ(onScreen, frames.back());
        EXPECT_EQ(vlc(p).noticeShown(),
                  QStringLiteral("10 frames saved in %1").arg(QDir::toNativeSeparators(folder)));
    }
    EXPECT_TRUE(p.messages.shown.empty());
}

// The disk fills after three frames (the file size limit, which the program cannot tell from
// another write failure): the burst stops at the fourth, keeps the three it wrote whole, leaves
// nothing of the fourth and says so.
TEST(Burst, AFullDiskStopsItAndKeepsWhatItWrote) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(pausedTitle(p));
    const StillSink sink = p.program->stillSink;
    int written = 0;
    p.program->stillSink = [&](const QImage& picture, const StillOrigin& origin) {
        if (++written <= 3) return sink(picture, origin);
        const DiskFillsAfter disk(4096);
        return sink(picture, origin);
    };
    p.main().Burst();
    ASSERT_TRUE(waitUntil([&] { return !p.program->burst().running(); }, 60000));

    const QString folder = p.snapshotDir.path();
    const QStringList files = filesIn(folder);
    ASSERT_EQ(files.size(), 3) << files.join(' ').toStdString();
    const std::vector<int> frames = framesOf(folder, files);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(written, 4);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text, QStringLiteral("Only 3 of 10 frames could be saved in %1.")
                                            .arg(QDir::toNativeSeparators(folder)));
    EXPECT_FALSE(p.program->player().playing());
}

// A sheet of the paused title: one picture whose cells show the frames at the times of the
// grid, while the picture on screen stands where it was.
TEST(ThumbnailSheet, ShowsTheTitleAtEqualIntervalsAndLeavesThePlayerAlone) {
    RealProgram p;
    p.writeSettings(0);
    const std::optional<int> paused = pausedTitle(p);
    ASSERT_TRUE(paused);
    PlayerControl& stage = p.program->player();
    const int time = stage.time();

    p.main().KeyDown(KeyCommand::ThumbnailSheet);
    ASSERT_TRUE(p.program->sheet().running());
    auto* dialog = p.main().findChild<QProgressDialog*>(QStringLiteral("sheetProgress"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The watched picture stands while the sheet is made.
    bool undisturbed = true;
    ASSERT_TRUE(waitUntil(
        [&] {
            undisturbed = undisturbed && !stage.playing() &&
                          sampleFrameNumber(stage.stillFrame().picture) == paused;
            return !p.program->sheet().running();
        },
        120000));
    EXPECT_TRUE(undisturbed);
    EXPECT_EQ(waitForStandingPicture(stage.widget(), 10000), paused);
    EXPECT_EQ(stage.time(), time);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_TRUE(waitUntil([&] { return p.main().findChild<QProgressDialog*>() == nullptr; }, 5000));

    const QStringList files = filesIn(p.snapshotDir.path());
    ASSERT_EQ(files, QStringList{QStringLiteral("IMG_00001.jpg")});
    EXPECT_EQ(vlc(p).noticeShown(), QStringLiteral("Thumbnail sheet saved as IMG_00001.jpg in %1")
                                        .arg(QDir::toNativeSeparators(p.snapshotDir.path())));
    const QImage sheet(p.snapshotDir.filePath(files[0]));
    ASSERT_EQ(sheet.width(), ThumbnailSheet::kDefaultWidth);
    // 4 x 5 cells of the 4:3 picture, a cell every three seconds of the minute. The picture of
    // a jump lies up to a second of the disc's read-ahead after the place asked for.
    const QList<qint64> times = sheetSampleTimes(60000, 4, 5);
    ASSERT_EQ(times.size(), 20);
    for (int i = 0; i < times.size(); ++i) {
        const QRect cell = sheetCellRect(i, 4, sheet.width(), QSize(4, 3));
        ASSERT_TRUE(sheet.rect().contains(cell)) << i;
        const std::optional<int> frame = sampleFrameNumber(sheet, cell);
        ASSERT_TRUE(frame) << "cell " << i;
        EXPECT_NEAR(*frame * 1000.0 / kSampleFramesPerSecond, double(times[i]), 1000.0)
            << "cell " << i;
    }
}

// Each frame the second player takes is the one of the time it claims, whether the watched
// player plays or not.
TEST(ThumbnailSheet, EachFrameTakenIsTheFrameOfTheTimeItClaims) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    const QList<qint64> asked{2000, 15000, 31000, 47000, 58000};
    std::unique_ptr<TitleFrameGrabber> grabber =
        p.program->player().grabTitleFrames([&](qint64) { return asked; });
    ASSERT_NE(grabber, nullptr);
    std::map<int, std::pair<QImage, qint64>> taken;
    qint64 length = 0;
    bool finished = false;
    QObject::connect(grabber.get(), &TitleFrameGrabber::opened,
                     [&](qint64 lengthMs, QSize, int) { length = lengthMs; });
    QObject::connect(grabber.get(), &TitleFrameGrabber::frameTaken,
                     [&](int index, const QImage& picture, qint64 timeMs) {
                         taken[index] = {picture, timeMs};
                     });
    QObject::connect(grabber.get(), &TitleFrameGrabber::finished, [&] { finished = true; });
    grabber->start();
    ASSERT_TRUE(waitUntil([&] { return finished; }, 60000));
    EXPECT_NEAR(double(length), 60000.0, 1000.0);
    ASSERT_EQ(taken.size(), std::size_t(asked.size()));
    for (const auto& [index, frame] : taken) {
        SCOPED_TRACE(index);
        const std::optional<int> number = sampleFrameNumber(frame.first);
        ASSERT_TRUE(number);
        const double shownMs = *number * 1000.0 / kSampleFramesPerSecond;
        EXPECT_NEAR(shownMs, double(frame.second), 1000.0);
        EXPECT_NEAR(shownMs, double(asked[index]), 1000.0);
    }
    EXPECT_TRUE(p.program->player().playing());
}

TEST(ThumbnailSheet, CancelEndsItAtOnceAndWritesNothing) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(pausedTitle(p));
    p.main().MakeSheet();
    auto* dialog = p.main().findChild<QProgressDialog*>(QStringLiteral("sheetProgress"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->value() >= 2; }, 60000));
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(p.program->sheet().running());
    EXPECT_TRUE(holdsFor([&] { return filesIn(p.snapshotDir.path()).isEmpty(); }, 3000));
    EXPECT_TRUE(p.messages.shown.empty());
    // Another sheet can start afterwards.
    EXPECT_TRUE(p.program->sheet().start());
    p.program->sheet().cancel();
}

TEST(ThumbnailSheet, AFullDiskLeavesNoFileAndSaysSo) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(pausedTitle(p));
    const StillSink sink = p.program->stillSink;
    p.program->stillSink = [&](const QImage& picture, const StillOrigin& origin) {
        const DiskFillsAfter disk(4096);
        return sink(picture, origin);
    };
    p.main().MakeSheet();
    ASSERT_TRUE(waitUntil([&] { return !p.program->sheet().running(); }, 120000));
    EXPECT_TRUE(filesIn(p.snapshotDir.path()).isEmpty());
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].text,
              QStringLiteral("The thumbnail sheet could not be saved in %1.")
                  .arg(QDir::toNativeSeparators(p.snapshotDir.path())));
}

// The disc image is cut short while the sheet is made, as a disc taken out: a message says so
// and nothing is written.
TEST(ThumbnailSheet, ADiscGoneMidwayLeavesNoFileAndSaysSo) {
    RealProgram p;
    p.writeSettings(0);
    const QString copy = p.tempDir.filePath(QStringLiteral("sample copy.iso"));
    ASSERT_TRUE(QFile::copy(sampleDisc(), copy));
    ASSERT_TRUE(p.start(copy));
    ASSERT_TRUE(p.playTitle());
    p.main().MakeSheet();
    auto* dialog = p.main().findChild<QProgressDialog*>(QStringLiteral("sheetProgress"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->value() >= 2; }, 60000));
    ASSERT_TRUE(QFile::resize(copy, 64 * 1024));
    ASSERT_TRUE(waitUntil([&] { return !p.program->sheet().running(); }, 120000));
    EXPECT_TRUE(filesIn(p.snapshotDir.path()).isEmpty());
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(
        p.messages.shown[0].text,
        QStringLiteral("The disc could not be read to the end: no thumbnail sheet was made."));
}

}  // namespace
}  // namespace vidora::test
