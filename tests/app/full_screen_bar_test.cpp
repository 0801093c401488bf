// The bar over the full-screen video: handed to the player, its buttons run what the control
// bar's run, and it follows the transport's state, the time and the language.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

namespace vidora::test {
namespace {

TEST(FullScreenBar, ItsButtonsRunTheTransportAndItFollowsTheState) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("HOLIDAY")}};
    h.discDevices.drives = {QStringLiteral("/dev/sr0")};
    ASSERT_TRUE(h.start(QStringLiteral("/dev/sr0/")));
    QWidget* bar = h.player->fullScreenControls;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());  // until the player shows it in full screen

    PlaybackState& state = h.program->playback();
    const char* const transport[] = {"fullScreenRewind", "fullScreenPlay",    "fullScreenPause",
                                     "fullScreenStop",   "fullScreenForward", "fullScreenSnapshot"};
    for (const bool enabled : {false, true}) {
        state.setTransportEnabled(enabled);
        for (const char* name : transport)
            EXPECT_EQ(control<QToolButton>(*bar, name)->isEnabled(), enabled) << name;
    }
    state.setTimeText(QStringLiteral("00:00:42/00:01:00"));
    EXPECT_EQ(control<QLabel>(*bar, "fullScreenTime")->text(), QStringLiteral("00:00:42/00:01:00"));

    h.player->total = 60;
    h.player->seconds = 30;
    struct Press {
        const char* button;
        QString call;
    };
    const Press presses[] = {
        {"fullScreenForward", "shuttle(5)"},
        {"fullScreenRewind", "shuttle(-5)"},
        {"fullScreenPause", "pause"},
        {"fullScreenPlay", "play"},
        {"fullScreenLeave", "setFullScreen(1)"},  // the fake's video is never full screen
    };
    for (const Press& press : presses) {
        h.player->calls.clear();
        control<QToolButton>(*bar, press.button)->click();
        EXPECT_TRUE(h.player->calls.contains(press.call))
            << press.button << ": " << h.player->calls.join(' ').toStdString();
    }

    h.useLanguage("German.ini");
    EXPECT_EQ(control<QToolButton>(*bar, "fullScreenLeave")->toolTip(),
              QStringLiteral("Vollbild verlassen"));
    EXPECT_EQ(control<QToolButton>(*bar, "fullScreenLeave")->accessibleName(),
              QStringLiteral("Vollbild verlassen"));
}

}  // namespace
}  // namespace vidora::test
