// Stills of the sample disc through the real engine: the disc's frames carry their number
// (frame n shows at n / 25 s), which tells what the name and the metadata must say, and ffmpeg
// decodes the same frame from the disc's files for a picture to compare with.
#include "SampleFrames.h"
#include "TestEnvironment.h"
#include "capture/StillMetadata.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "player/VlcPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

namespace vidora {
namespace {

using test::waitUntil;

const QString kLabel = QStringLiteral("VIDORA_SAMPLE");
constexpr int kMsPerFrame = 1000 / test::kSampleFramesPerSecond;
// How far the engine's clock of a disc's title may be from the picture on screen: it is read
// from the disc's navigation data, in steps of a video object unit (about half a second), ahead
// of the picture by what the engine holds in its buffers. The engine gives no time of its own
// with each frame.
constexpr int kDiscClockMs = 1500;

QStringList programOptions(const QString& folder) {
    return {"no-overlay",
            "snapshot-path=" + folder,
            "no-disable-screensaver",
            "no-osd",
            "no-snapshot-preview",
            "snapshot-sequential",
            "snapshot-prefix=IMG_",
            "snapshot-format=jpg"};
}

// Frame `number` of the title as ffmpeg decodes it from the disc's title file, at the size the
// disc stores it; null when ffmpeg or isoinfo cannot give it.
QImage ffmpegFrame(int number, const QString& work) {
    const QString vob = work + QStringLiteral("/title.vob");
    if (!QFileInfo::exists(vob)) {
        QProcess extract;
        extract.setStandardOutputFile(vob);
        extract.start(QStringLiteral("isoinfo"),
                      {QStringLiteral("-i"), test::sampleDisc(), QStringLiteral("-x"),
                       QStringLiteral("/VIDEO_TS/VTS_01_1.VOB;1")});
        if (!extract.waitForFinished(60000) || extract.exitCode() != 0) return {};
    }
    const QString png = work + QStringLiteral("/frame-%1.png").arg(number);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-i", vob, "-vf",
                  QStringLiteral("select=eq(n\\,%1)").arg(number), "-frames:v", "1", "-pix_fmt",
                  "rgb24", png});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) return {};
    return QImage(png);
}

double meanDifference(const QImage& a, const QImage& b) {
    const QImage p = a.convertToFormat(QImage::Format_RGB32);
    const QImage q = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y), d = q.pixel(x, y);
            sum += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                   std::abs(qBlue(c) - qBlue(d));
        }
    return sum / (3.0 * p.width() * p.height());
}

class StillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(test::sampleDisc())) << "sample disc missing";
        ASSERT_TRUE(folder.isValid());
    }

    // Starts the disc, leaves its menu by `moves` and pauses in the title: answers the number
    // of the frame that stands on screen.
    std::optional<int> pausedInTitle(const QStringList& moves) {
        player.addTarget("dvd://" + test::sampleDisc(), programOptions(folder.path()),
                         PlayerControl::kReplacePlaylist, 0);
        player.play();
        if (!waitUntil([&] { return player.playing() && player.time() > 0; }, 20000)) return {};
        for (const QString& move : moves)
            player.navigate(move == u"down" ? MenuKey::Down : MenuKey::Activate);
        if (!waitUntil([&] { return player.length() >= 50 && player.time() >= 2; }, 20000))
            return {};
        QWidget* stage = player.widget();
        stage->resize(385, 283);
        stage->show();
        if (!waitUntil([&] { return test::sampleFrameOnScreen(stage).has_value(); }, 20000))
            return {};
        player.pause();
        return test::waitForStandingPicture(stage, 20000);
    }

    QString take(const CaptureSettings& settings) {
        player.setCapture(settings, kLabel);
        player.takeSnapshot();
        return player.lastSnapshot();
    }

    QTemporaryDir folder;
    LinuxDiscDevices devices;
    VlcPlayer player{devices, {"--aout=adummy", "--quiet"}};
};

TEST_F(StillsTest, NamesTellTheChapterAndTheTimeOfTheFrame) {
    static const QRegularExpression kName(QStringLiteral(
        "^VIDORA_SAMPLE_T01_C(\\d\\d)_(\\d\\d)-(\\d\\d)-(\\d\\d)\\.(\\d\\d\\d)\\.jpg$"));
    const struct {
        QStringList moves;
        int chapter;
    } cases[] = {{{"activate"}, 1}, {{"down", "activate"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        const std::optional<int> frame = pausedInTitle(c.moves);
        ASSERT_TRUE(frame.has_value()) << "no picture of the title stood still";
        CaptureSettings settings;
        settings.names = StillNames::Template;
        const QString file = take(settings);
        ASSERT_FALSE(file.isEmpty());
        // The still is the frame on screen, and its name says when in the title that frame is.
        EXPECT_EQ(test::sampleFrameNumber(QImage(file)), frame);
        const QRegularExpressionMatch name = kName.match(QFileInfo(file).fileName());
        ASSERT_TRUE(name.hasMatch()) << QFileInfo(file).fileName().toStdString();
        EXPECT_EQ(name.captured(1).toInt(), c.chapter);
        const qint64 ms = ((name.captured(2).toLongLong() * 60 + name.captured(3).toInt()) * 60 +
                           name.captured(4).toInt()) *
                              1000 +
                          name.captured(5).toInt();
        EXPECT_NEAR(double(ms), double(*frame * kMsPerFrame), kDiscClockMs) << "frame " << *frame;
        const QString description = readStillDescription(file);
        EXPECT_TRUE(description.startsWith(
            QStringLiteral("VIDORA_SAMPLE, title 1, chapter %1, ").arg(c.chapter)))
            << description.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral("stored 720x576, shown 4:3")))
            << description.toStdString();
    }
}

TEST_F(StillsTest, StoredAndViewedSizesOfTheDecodedFrame) {
    const std::optional<int> frame = pausedInTitle({"activate"});
    ASSERT_TRUE(frame.has_value());
    CaptureSettings png;
    png.format = StillFormat::Png;
    png.size = StillSize::AsStored;
    CaptureSettings pngViewed = png;
    pngViewed.size = StillSize::AsViewed;
    CaptureSettings jpegViewed;
    const QImage stored(take(png));
    const QImage viewed(take(pngViewed));
    const QImage jpeg(take(jpegViewed));
    EXPECT_EQ(stored.size(), QSize(720, 576));
    EXPECT_EQ(viewed.size(), QSize(768, 576));
    ASSERT_EQ(jpeg.size(), QSize(768, 576));
    for (const QImage* still : {&stored, &viewed, &jpeg})
        EXPECT_EQ(test::sampleFrameNumber(*still), frame);
    // The JPEG is the PNG within the error of its compression.
    EXPECT_LT(meanDifference(viewed, jpeg), 3.0);

    // The PNG is the frame as another decoder makes it from the disc's own files.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("isoinfo")).isEmpty())
        GTEST_SKIP() << "ffmpeg or isoinfo is missing";
    QTemporaryDir work;
    const QImage decoded = ffmpegFrame(*frame, work.path());
    ASSERT_EQ(decoded.size(), QSize(720, 576));
    ASSERT_EQ(test::sampleFrameNumber(decoded), frame) << "ffmpeg chose another frame";
    EXPECT_LT(meanDifference(stored, decoded), 4.0);
}

}  // namespace
}  // namespace vidora
