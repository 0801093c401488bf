#include "lang/CaptionKeys.h"
#include "lang/IniLookup.h"
#include "player/VideoNotice.h"

#include "QStringPrinter.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>

namespace vidora {
namespace {

// Every text the notice shows, as the program fills it in.
QStringList noticeTexts(const QByteArray& pack) {
    const auto text = [&](const Caption& caption) {
        return lookupIniValue(pack, QStringLiteral("Language Pack"), QString::fromUtf8(caption.key),
                              english(caption));
    };
    const QString longName = QStringLiteral(
        "IMG_00001.jpg in /home/someone/Pictures/"
        "Holiday pictures of the summer 2004 at the sea");
    return {text(keys::kSnapshotSaved).arg(QStringLiteral("IMG_00001.jpg")),
            text(keys::kSnapshotSaved).arg(longName),
            text(keys::kSnapshotCopied),
            text(keys::kSnapshotWallpaper),
            text(keys::kSnapshotNotWritable).arg(QStringLiteral("/home/someone/Desktop")),
            text(keys::kSnapshotNoPicture),
            text(keys::kSnapshotNotSaved).arg(QStringLiteral("/media/card/DCIM")),
            text(keys::kInsufficientDiskSpace),
            text(keys::kFullScreenHint),
            text(keys::kChapterNumber).arg(12),
            text(keys::kAudioNotice).arg(QStringLiteral("English")),
            text(keys::kSubtitlesNotice).arg(text(keys::kSubtitlesOff)),
            text(keys::kSubtitlesNotice).arg(QStringLiteral("Deutsch"))};
}

// The notice's whole text fits the rectangle it is drawn in, in every language, over the video of
// the main window, of a full screen and of a window narrower than any text: a text that fits one
// line takes one line, a longer one wraps, none is cut.
TEST(VideoNotice, EveryNoticeOfEveryPackIsShownWhole) {
    QWidget video;
    VideoNotice notice(&video);
    const QFontMetricsF metrics(notice.font());
    const QDir packs(test::sourceDir() + QStringLiteral("/resources/lang"));
    const QStringList names = packs.entryList({QStringLiteral("*.ini")}, QDir::Files);
    ASSERT_EQ(names.size(), 4);
    for (const QString& name : names) {
        QFile file(packs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pack = file.readAll();
        for (const QString& text : noticeTexts(pack)) {
            for (const int videoWidth : {385, 1280, 160}) {
                SCOPED_TRACE(
                    (name + QStringLiteral(" at %1: ").arg(videoWidth) + text).toStdString());
                const NoticeLayout layout = layoutNotice(notice.font(), text, videoWidth);
                const QRectF needed = metrics.boundingRect(layout.text, layout.flags, text);
                EXPECT_LE(needed.width(), layout.text.width());
                EXPECT_LE(needed.height(), layout.text.height());
                EXPECT_LE(layout.box.width(), videoWidth);
                EXPECT_TRUE(QRectF(QPointF(0, 0), layout.box).contains(layout.text));
                const bool oneLine = metrics.horizontalAdvance(text) + 48 <= videoWidth;
                if (oneLine) {
                    EXPECT_LT(layout.text.height(), 2 * metrics.height());
                    EXPECT_GE(layout.text.width(), metrics.horizontalAdvance(text));
                }
            }
        }
    }
}

// The widget takes the layout's box, centred at the top of the video, and keeps the text it shows.
TEST(VideoNotice, TakesItsBoxOverTheVideo) {
    QWidget video;
    video.resize(385, 283);
    video.show();
    VideoNotice notice(&video);
    const QString text = QStringLiteral("Esc oder Doppelklick beendet den Vollbildmodus");
    notice.showText(text);
    const NoticeLayout layout = layoutNotice(notice.font(), text, 385);
    EXPECT_EQ(notice.size(), layout.box);
    EXPECT_EQ(notice.x(), (385 - layout.box.width()) / 2);
    EXPECT_EQ(notice.shownText(), text);
    video.resize(200, 283);
    EXPECT_EQ(notice.size(), layoutNotice(notice.font(), text, 200).box);
}

}  // namespace
}  // namespace vidora
