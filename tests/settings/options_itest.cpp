// The options dialog's restart question against the real engine: it is asked only while the
// disc really plays, and Yes restarts the disc with the new settings.
#include "app/RealProgram.h"
#include "platform/player/PlayerControl.h"

#include <gtest/gtest.h>

namespace vidora::test {
namespace {

TEST(OptionsWithTheEngine, AskToRestartOnlyWhilePlayingAndRestartOnYes) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    ASSERT_TRUE(p.playTitle());
    PlayerControl& stage = *p.main().stage;

    // Paused: no question, the new folder is in memory at once, the disc plays on with its own.
    p.main().pauseButton_Click();
    ASSERT_TRUE(waitUntil([&] { return !stage.playing(); }, 10000));
    const QStringList openOptions = p.program->playerOptions;
    QTemporaryDir pausedFolder;
    OptionsDialog& dialog = p.options();
    dialog.Form_Load();
    dialog.snapshotPath->setText(pausedFolder.path());
    dialog.OKButton_Click();
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(p.program->appSettings.snapshotPath, pausedFolder.path());
    EXPECT_EQ(p.program->playerOptions, openOptions);

    // Playing: the question comes; Yes starts the disc again from the file's settings.
    p.main().playButton_Click();
    ASSERT_TRUE(waitUntil([&] { return stage.playing(); }, 10000));
    QTemporaryDir playingFolder;
    p.messages.answers = {MessageAnswer::Yes};
    dialog.Form_Load();
    dialog.snapshotPath->setText(playingFolder.path());
    dialog.OKButton_Click();
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(p.program->appSettings.snapshotPath, playingFolder.path());
    EXPECT_TRUE(p.program->playerOptions.join(QLatin1Char('|')).contains(playingFolder.path()));
    EXPECT_TRUE(p.main().isLoading());
    EXPECT_TRUE(p.playTitle());
}

}  // namespace
}  // namespace vidora::test
