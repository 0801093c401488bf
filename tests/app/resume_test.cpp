// Where each disc was stopped, and the sound, carried from one run to the next: the rules on the
// fakes (the engine's part is tested on the sample disc).
#include "Controls.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "playback/DiscResume.h"
#include "playback/PlaybackState.h"
#include "playback/Transport.h"
#include "settings/ResumeFile.h"

#include <gtest/gtest.h>

#include <QSlider>

namespace vidora::test {
namespace {

const QString kDrive = QStringLiteral("/dev/sr0");
// The drive's root, as a command line names it.
const QString kRoot = kDrive + QLatin1Char('/');
const QString kPrint = QStringLiteral("0123abcd");

// A program with one drive holding the disc HOLIDAY, whose fingerprint is kPrint.
struct ResumeHarness : ProgramHarness {
    ResumeHarness() {
        writeConfig(validSettings());
        drives.drives = {{kDrive, QStringLiteral("HOLIDAY")}};
        discDevices.drives = {kDrive};
        discDevices.fingerprints = {{kDrive, kPrint}};
    }
    QString settingsDir() const { return appDir.path(); }
    ResumeData stored() const { return loadResumeFile(settingsDir()); }
    // Waits until the disc started shows as playing (the loading state refuses a stop).
    bool playing() {
        return waitUntil([this] { return !program->playback().loading(); }, 10000);
    }
};

TEST(Resume, ARememberedDiscIsOfferedAndResumedWhereItWasStopped) {
    for (const bool resume : {true, false}) {
        SCOPED_TRACE(resume ? "resume" : "start over");
        ResumeHarness h;
        saveResumeFile(h.settingsDir(),
                       {std::nullopt, false, {{kPrint, QStringLiteral("HOLIDAY"), 2, 3, 4353}}});
        h.messages.answers = {resume ? MessageAnswer::Yes : MessageAnswer::No};
        ASSERT_TRUE(h.start(kRoot));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Resume HOLIDAY where it was stopped, at 01:12:33?\r"
                                 "No plays the disc from its start."));
        EXPECT_EQ(h.messages.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Question);
        // Asked before the disc loads.
        EXPECT_EQ(h.player->calls.filter(QStringLiteral("addTarget")).size(), 1);

        // The engine opens the disc on its menu (title 0); the place is asked for in title 2.
        h.player->titleIndex = 0;
        h.player->total = 7200;
        if (!resume) {
            EXPECT_TRUE(
                holdsFor([&] { return h.player->calls.filter("setTitle").isEmpty(); }, 500));
            EXPECT_FALSE(h.program->discResume().pending());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return !h.program->discResume().pending(); }, 10000));
        EXPECT_TRUE(h.player->calls.contains("setTitle(2)"));
        EXPECT_EQ(h.player->titleIndex, 2);
        EXPECT_NEAR(h.player->seconds, 4353, 1);
        EXPECT_EQ(h.player->notices.last(), QStringLiteral("Resumed at 01:12:33"));
    }
}

// A disc never stopped, or one that cannot be told from another, starts without a question.
TEST(Resume, NoQuestionForADiscWithoutAPlaceOrAFingerprint) {
    for (const QString& print : {QStringLiteral("other"), QString()}) {
        ResumeHarness h;
        saveResumeFile(h.settingsDir(), {std::nullopt, false, {{kPrint, "HOLIDAY", 1, 0, 600}}});
        h.discDevices.fingerprints = {{kDrive, print}};
        ASSERT_TRUE(h.start(kRoot));
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_FALSE(h.program->discResume().pending());
    }
}

// Stopping keeps the place; a title watched to its end is forgotten; a stop in the first
// seconds or in a menu keeps what was kept before.
TEST(Resume, AStopKeepsThePlaceOfTheDisc) {
    const ResumePoint before{kPrint, QStringLiteral("HOLIDAY"), 1, 0, 600};
    struct Case {
        const char* name;
        int seconds;
        bool inMenu;
        std::optional<ResumePoint> kept;
    };
    const Case cases[] = {
        {"in the film", 754, false, ResumePoint{kPrint, QStringLiteral("HOLIDAY"), 2, 4, 754}},
        {"at its end", 3600 - DiscResume::kEndSeconds, false, std::nullopt},
        {"a minute before its end", 3600 - 60, false,
         ResumePoint{kPrint, QStringLiteral("HOLIDAY"), 2, 4, 3540}},
        {"in its first seconds", DiscResume::kMinSeconds - 1, false, before},
        {"in a menu", 754, true, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeHarness h;
        saveResumeFile(h.settingsDir(), {std::nullopt, false, {before}});
        h.messages.answers = {MessageAnswer::No};
        ASSERT_TRUE(h.start(kRoot));
        ASSERT_TRUE(h.playing());
        h.player->titleIndex = 2;
        h.player->chapterIndex = 4;
        h.player->total = 3600;
        h.player->seconds = c.seconds;
        h.player->discMenu = c.inMenu;
        h.main().stopButton_Click();
        EXPECT_EQ(find(h.stored(), kPrint), c.kept);
    }
}

TEST(Resume, TheSoundAndThePlaceSurviveARestart) {
    ResumeHarness first;
    first.messages.answers = {MessageAnswer::No};
    ASSERT_TRUE(first.start(kRoot));
    ASSERT_TRUE(first.playing());
    first.program->transport().setVolume(30);
    first.program->transport().toggleMute();
    first.player->titleIndex = 1;
    first.player->total = 3600;
    first.player->seconds = 1200;
    // Closing the program keeps both.
    ASSERT_TRUE(first.main().close());
    const ResumeData stored = first.stored();
    EXPECT_EQ(stored.volume, std::optional<int>(30));
    EXPECT_TRUE(stored.muted);
    ASSERT_EQ(stored.discs.size(), 1);
    EXPECT_EQ(stored.discs[0].seconds, 1200);

    ResumeHarness next;
    saveResumeFile(next.settingsDir(), stored);
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.player->vol, 30);
    EXPECT_TRUE(next.player->muted);
    EXPECT_TRUE(next.program->playback().muted());
    EXPECT_EQ(control<QSlider>(next.main(), "volumeSlider")->value(), 30);
}

}  // namespace
}  // namespace vidora::test
