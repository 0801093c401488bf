// Snapshots with the choices of Capture.ini, on fakes: the program hands the player the file's
// choices and the disc's name at each snapshot, the clipboard gets the picture's description
// beside it, and the notice of a saved file opens its folder on a click or the key O. The fake
// player writes as the real one does, through the one writer of stills.
#include "Controls.h"
#include "capture/CaptureSettingsFile.h"
#include "capture/StillMetadata.h"
#include "capture/StillWriter.h"
#include "drives/DiscStart.h"
#include "fakes/ProgramHarness.h"
#include "platform/WholeFile.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace vidora::test {
namespace {

struct CaptureProgram {
    explicit CaptureProgram(std::int16_t target, const CaptureSettings& capture) {
        AppSettings settings = h.validSettings();
        settings.snapshotTarget = target;
        h.writeConfig(settings);
        h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("HOLIDAY_2004")}};
        started = h.start();
        if (!started) return;
        control<QTimer>(h.main(), "movieTimer")->stop();
        writeCaptureSettings(h.program->settingsStore().captureFile(), capture);
        h.program->discStart().listDrives();
        h.program->discStart().choose(0);
        h.player->onSnapshot = [this] {
            StillOrigin origin;
            origin.discLabel = h.player->discLabel;
            origin.title = 1;
            origin.chapter = 2;
            origin.timeMs = 31040;
            origin.storedSize = QSize(72, 48);
            origin.displayAspect = QSize(4, 3);
            origin.captured = QDateTime::currentDateTime();
            QImage frame(72, 48, QImage::Format_RGB32);
            frame.fill(Qt::darkCyan);
            return writeStill(stillPicture(frame, QSize(16, 15), h.player->capture.size), origin,
                              h.player->capture, h.player->snapshotFolder);
        };
    }
    void snapshot() { h.guiSkin->raise(QStringLiteral("snapshot")); }

    ProgramHarness h;
    bool started = false;
};

CaptureSettings templatePng() {
    CaptureSettings capture;
    capture.names = StillNames::Template;
    capture.format = StillFormat::Png;
    capture.size = StillSize::AsStored;
    return capture;
}

TEST(CaptureChoices, ASnapshotToAFileIsNamedAndMadeAsTheFileSays) {
    CaptureProgram p(SnapshotTarget::File, templatePng());
    ASSERT_TRUE(p.started);
    p.snapshot();
    EXPECT_EQ(p.h.player->capture, templatePng());
    const QString file = p.h.player->snapshotFile;
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("HOLIDAY_2004_T01_C02_00-00-31.040.png"));
    EXPECT_EQ(QImage(file).size(), QSize(72, 48));
    // A changed file takes effect at the next snapshot.
    writeCaptureSettings(p.h.program->settingsStore().captureFile(), CaptureSettings{});
    p.snapshot();
    EXPECT_EQ(QFileInfo(p.h.player->snapshotFile).fileName(), QStringLiteral("IMG_00001.jpg"));
}

TEST(CaptureChoices, TheClipboardGetsThePictureAndItsDescription) {
    CaptureProgram p(SnapshotTarget::Clipboard, templatePng());
    ASSERT_TRUE(p.started);
    QGuiApplication::clipboard()->clear();
    p.snapshot();
    // Staged pictures keep their numbered names, by which a disc start clears them.
    EXPECT_EQ(QFileInfo(p.h.player->snapshotFile).fileName(), QStringLiteral("IMG_00001.png"));
    EXPECT_FALSE(QFile::exists(p.h.player->snapshotFile));
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(pasted->imageData()).size(), QSize(72, 48));
    EXPECT_TRUE(pasted->text().startsWith(
        QStringLiteral("HOLIDAY_2004, title 1, chapter 2, 00:00:31.040; stored 72x48, shown 4:3; "
                       "captured ")))
        << pasted->text().toStdString();
}

TEST(CaptureChoices, TheNoticeOfASavedFileOpensItsFolder) {
    CaptureProgram p(SnapshotTarget::File, CaptureSettings{});
    ASSERT_TRUE(p.started);
    p.snapshot();
    const QString folder = QFileInfo(p.h.player->snapshotFile).path();
    ASSERT_TRUE(p.h.player->noticeAction);
    EXPECT_EQ(p.h.player->noticeHint, QStringLiteral("Click to open the folder"));
    // The key O does what a click on the notice does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
    QApplication::sendEvent(&p.h.main(), &press);
    ASSERT_EQ(p.h.shellOpen.requests.size(), 1u);
    EXPECT_EQ(QUrl(p.h.shellOpen.requests[0].target).toLocalFile(), folder);
    // Once another notice shows, the key does nothing.
    p.h.player->showNotice(QStringLiteral("Volume 50"));
    QApplication::sendEvent(&p.h.main(), &press);
    EXPECT_EQ(p.h.shellOpen.requests.size(), 1u);
}

}  // namespace
}  // namespace vidora::test
