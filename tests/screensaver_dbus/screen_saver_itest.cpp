// The whole program with its real engine and its real screen-saver backend, against a fake
// screen-saver service on a private session bus: the screen saver is held only while the disc
// plays, and nothing is left held after stop, pause, a failed start or the end.
#include "Controls.h"
#include "app/RealProgram.h"
#include "fakes/FakeScreenSaverService.h"
#include "platform/linux/DBusScreenSaver.h"

#include <gtest/gtest.h>

namespace vidora::test {
namespace {

TEST(ScreenSaver, HeldOnlyWhileTheDiscPlays) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    FakeScreenSaverService service(FakeScreenSaverService::ScreenSaver::Accepting, false);
    DBusScreenSaver saver;
    {
        RealProgram p;
        p.realScreenSaver = &saver;
        AppSettings settings = p.validSettings();
        settings.snapshotPath = p.snapshotDir.path();
        settings.disableScreenSaver = 1;
        p.writeConfig(settings);
        const QString missing = p.tempDir.filePath(QStringLiteral("gone.iso"));
        p.drives.drives = {{missing, QStringLiteral("GONE")}};
        ASSERT_TRUE(p.start(sampleDisc()));
        const auto held = [&](int count) {
            return waitUntil([&] { return service.held() == count; }, 10000);
        };
        ASSERT_TRUE(p.playTitle());
        EXPECT_TRUE(held(1));

        const struct {
            const char* command;
            int held;
        } steps[] = {{"pause", 0}, {"play", 1}, {"ff", 1}, {"stop", 0}, {"play", 1}};
        for (const auto& step : steps) {
            p.bar().gui_FSCommand(QLatin1String(step.command), QString());
            EXPECT_TRUE(held(step.held)) << step.command << " leaves " << service.held();
        }
        // A disc that fails to start lets it go and never takes it.
        OptionsDialog& menu = p.options();
        menu.fileMenu_Click();
        menu.dvdsList_Click(0);
        EXPECT_TRUE(waitUntil([&] { return !p.messages.shown.empty(); }, 20000));
        EXPECT_TRUE(held(0));
        EXPECT_TRUE(holdsFor([&] { return service.held() == 0; }, 500));

        p.program->discStart().play(sampleDisc());
        ASSERT_TRUE(p.playTitle());
        EXPECT_TRUE(held(1));
    }
    // The program ended while the disc played.
    EXPECT_EQ(service.held(), 0);
    // Each inhibit was released once.
    int inhibits = 0;
    int releases = 0;
    for (const QString& call : service.calls()) {
        inhibits += call.startsWith(QLatin1String("Inhibit(")) ? 1 : 0;
        releases += call.startsWith(QLatin1String("UnInhibit(")) ? 1 : 0;
    }
    EXPECT_EQ(inhibits, 4);
    EXPECT_EQ(releases, 4);
}

}  // namespace
}  // namespace vidora::test
