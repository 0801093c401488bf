// The D-Bus screen-saver backend against fake services on a private session bus.
#include "QStringPrinter.h"
#include "fakes/FakeScreenSaverService.h"
#include "platform/linux/DBusScreenSaver.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

using test::FakeScreenSaverService;
using Offer = FakeScreenSaverService::ScreenSaver;

class DBusScreenSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake services register on the session bus, so it has to be a private one started
        // just for this test.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "run this test in a session bus of its own (dbus-run-session)";
    }
};

TEST_F(DBusScreenSaverTest, InhibitsOnceAndReleasesThroughWhatTheSessionOffers) {
    const struct {
        const char* session;
        Offer screenSaver;
        bool portal;
        // Expected order of recorded calls. Only the first inhibit of a pair and the first release
        // of a pair reach the bus; the final release is made by the destructor. The numbers in
        // UnInhibit(1) and UnInhibit(2) follow the successive inhibits.
        QStringList calls;  // for inhibit, inhibit, release, release, inhibit, destroy
    } cases[] = {
        {"screen saver",
         Offer::Accepting,
         false,
         {"Inhibit(Vidora,Playing a DVD)", "UnInhibit(1)", "Inhibit(Vidora,Playing a DVD)",
          "UnInhibit(2)"}},
        {"screen saver and portal",
         Offer::Accepting,
         true,
         {"Inhibit(Vidora,Playing a DVD)", "UnInhibit(1)", "Inhibit(Vidora,Playing a DVD)",
          "UnInhibit(2)"}},
        {"portal only",
         Offer::Absent,
         true,
         {"portal.Inhibit(8,Playing a DVD)", "portal.Close", "portal.Inhibit(8,Playing a DVD)",
          "portal.Close"}},
        {"screen saver that refuses, and portal",
         Offer::Refusing,
         true,
         {"Inhibit(Vidora,Playing a DVD)", "portal.Inhibit(8,Playing a DVD)", "portal.Close",
          "Inhibit(Vidora,Playing a DVD)", "portal.Inhibit(8,Playing a DVD)", "portal.Close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        // A fresh service per case, so held() and calls() start empty.
        FakeScreenSaverService service(c.screenSaver, c.portal);
        ASSERT_TRUE(service.registered());
        {
            // Scoped so the destructor runs before held() is checked below.
            DBusScreenSaver saver;
            saver.inhibit(QStringLiteral("Playing a DVD"));
            EXPECT_EQ(service.held(), 1);
            EXPECT_TRUE(saver.inhibited());
            // A second inhibit while one is held adds no call; held stays 1.
            saver.inhibit(QStringLiteral("Playing a DVD"));
            EXPECT_EQ(service.held(), 1);
            saver.release();
            EXPECT_EQ(service.held(), 0);
            EXPECT_FALSE(saver.inhibited());
            // Releasing when nothing is held must add no call.
            saver.release();
            saver.inhibit(QStringLiteral("Playing a DVD"));
            EXPECT_EQ(service.held(), 1);
        }
        // Destroyed while inhibiting: released before it goes.
        EXPECT_EQ(service.held(), 0);
        // An accepting screen saver is used alone even when a portal is offered. A refusing one is
        // tried first each time, then the portal.
        EXPECT_EQ(service.calls(), c.calls);
    }
}

TEST_F(DBusScreenSaverTest, ASessionWithoutAServiceChangesNothing) {
    // No portal here: an absent or refusing screen saver leaves nothing to fall back on, so
    // inhibit fails quietly.
    for (const Offer offer : {Offer::Absent, Offer::Refusing}) {
        FakeScreenSaverService service(offer, false);
        DBusScreenSaver saver;
        saver.inhibit(QStringLiteral("Playing a DVD"));
        EXPECT_FALSE(saver.inhibited());
        saver.release();
        EXPECT_EQ(service.held(), 0);
    }
    // No bus at all.
    DBusScreenSaver offline(QDBusConnection(QStringLiteral("no such connection")));
    // The connection named here is not connected; inhibit must still return without holding
    // anything.
    offline.inhibit(QStringLiteral("Playing a DVD"));
    EXPECT_FALSE(offline.inhibited());
}

}  // namespace
}  // namespace vidora
