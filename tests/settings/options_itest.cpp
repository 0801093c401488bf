// The options dialog against the real engine: the next snapshot goes where the dialog said,
// whether the disc plays, is paused or stopped, and whatever the answer to the restart
// question, which only hardware acceleration asks.
#include "Controls.h"
#include "app/RealProgram.h"
#include "player/PlayerControl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace vidora::test {
namespace {

QStringList snapshotsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("IMG_*.jpg")}, QDir::Files, QDir::Name);
}

TEST(OptionsWithTheEngine, TheNextSnapshotGoesWhereTheDialogSaid) {
    RealProgram p;
    p.writeSettings(1);  // to the clipboard: staged in TEMP
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    auto& stage = static_cast<VlcPlayer&>(*(&p.program->player()));
    OptionsDialog& dialog = p.options();

    // OK with "Save to file:" in `folder`, and the acceleration switched too when asked.
    const auto saveToFolder = [&](const QString& folder, bool accelerationToo) {
        p.messages.shown.clear();
        dialog.Form_Load();
        control<QRadioButton>(dialog, "optToFile")->click();
        control<QLineEdit>(dialog, "snapshotPath")->setText(folder);
        if (accelerationToo) control<QCheckBox>(dialog, "chkOverlay")->click();
        dialog.OKButton_Click();
    };
    // A snapshot, which must land in `folder` as a whole picture, with nothing staged.
    const auto snapshotLandsIn = [&](const QString& folder) {
        p.messages.shown.clear();
        p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
        EXPECT_TRUE(p.messages.shown.empty());
        ASSERT_EQ(snapshotsIn(folder), QStringList{QStringLiteral("IMG_00001.jpg")});
        EXPECT_EQ(QImageReader(folder + QStringLiteral("/IMG_00001.jpg")).size(), QSize(768, 576));
        EXPECT_TRUE(snapshotsIn(p.tempDir.path()).isEmpty());
        EXPECT_EQ(stage.noticeShown(), QStringLiteral("Saved IMG_00001.jpg in ") + folder);
    };

    // Paused: no question; the open disc keeps its player options, the snapshot does not.
    p.main().pauseButton_Click();
    ASSERT_TRUE(waitUntil([&] { return !stage.playing(); }, 10000));
    const QStringList openOptions = p.program->playerOptions;
    QTemporaryDir paused;
    saveToFolder(paused.path(), true);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(p.program->playerOptions, openOptions);
    snapshotLandsIn(paused.path());

    // Playing, with the acceleration changed, answered No: the disc plays on, and the snapshot
    // goes to the new folder all the same.
    p.main().playButton_Click();
    ASSERT_TRUE(waitUntil([&] { return stage.playing(); }, 10000));
    QTemporaryDir answeredNo;
    p.messages.answers = {MessageAnswer::No};
    saveToFolder(answeredNo.path(), true);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(p.program->playback().loading());
    snapshotLandsIn(answeredNo.path());

    // Playing, back to the clipboard: no question, and the picture goes there.
    p.messages.shown.clear();
    dialog.Form_Load();
    control<QRadioButton>(dialog, "optToClipboard")->click();
    dialog.OKButton_Click();
    EXPECT_TRUE(p.messages.shown.empty());
    QGuiApplication::clipboard()->clear();
    p.bar().gui_FSCommand(QStringLiteral("snapshot"), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(768, 576));
    EXPECT_EQ(snapshotsIn(answeredNo.path()).size(), 1);
    EXPECT_TRUE(snapshotsIn(p.tempDir.path()).isEmpty());

    // Playing, answered Yes: the disc restarts with the file's settings.
    QTemporaryDir answeredYes;
    p.messages.answers = {MessageAnswer::Yes};
    saveToFolder(answeredYes.path(), true);
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_TRUE(p.program->playback().loading());
    EXPECT_TRUE(p.program->playerOptions.join(QLatin1Char('|')).contains(answeredYes.path()));
    ASSERT_TRUE(p.playTitle());
    snapshotLandsIn(answeredYes.path());

    // Stopped, then played again from the playlist, with no new disc selection.
    p.main().stopButton_Click();
    ASSERT_TRUE(waitUntil([&] { return !stage.playing() && stage.position() < 0; }, 10000));
    QTemporaryDir stopped;
    saveToFolder(stopped.path(), false);
    EXPECT_TRUE(p.messages.shown.empty());
    p.main().playButton_Click();
    ASSERT_TRUE(p.playTitle());
    snapshotLandsIn(stopped.path());
}

}  // namespace
}  // namespace vidora::test
