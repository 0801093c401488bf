// The pop-up menu of audio tracks, subtitles and chapters, filled from the player.
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace vidora::test {
namespace {

// "Title: entry, [entry]" per submenu, the checked entry in brackets.
QStringList describe(QMenu& menu) {
    // One line per top-level action, in menu order, each naming a submenu.
    QStringList lines;
    for (QAction* sub : menu.actions()) {
        QStringList entries;
        // Every top-level action must carry a submenu here.
        for (QAction* entry : sub->menu()->actions())
            entries << (entry->isChecked() ? '[' + entry->text() + ']' : entry->text());
        lines << sub->text() + ": " + entries.join(", ");
    }
    return lines;
}

// Submenus are counted 0 audio, 1 subtitles and 2 chapters, in the order the menu is filled.
QAction* entry(QMenu& menu, int submenu, int index) {
    return menu.actions().at(submenu)->menu()->actions().at(index);
}

TEST(TracksMenu, ListsTheRunningTitlesChoicesAndAppliesAPick) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    ASSERT_TRUE(h.start());
    FakePlayer& player = *h.player;

    // A fresh player reports nothing, so each submenu holds a single "(none)" entry.
    QMenu empty;
    h.main().FillTracksMenu(&empty);
    EXPECT_EQ(describe(empty),
              (QStringList{"Audio: (none)", "Subtitles: (none)", "Chapters: (none)"}));

    // Empty names are replaced by position (audio 129 becomes "Track 2", chapter 0 becomes
    // "Chapter 1"), and subtitle id -1 shows as "Off" instead of the player's "Disable".
    player.audio = {{128, "Track 1 - [English]"}, {129, ""}};
    player.audioId = 128;
    player.subtitles = {{-1, "Disable"}, {32, "Track 1 - [English]"}};
    player.subtitleId = -1;
    player.chapterList = {{0, ""}, {1, "Finale"}};
    player.chapterIndex = 1;
    QMenu menu;
    h.main().FillTracksMenu(&menu);
    EXPECT_EQ(describe(menu), (QStringList{"Audio: [Track 1 - [English]], Track 2",
                                           "Subtitles: [Off], Track 1 - [English]",
                                           "Chapters: Chapter 1, [Finale]"}));

    player.calls.clear();
    // Picks send the player's ids, not positions: audio entry 1 sends 129, and chapter entry 0
    // sends 0.
    entry(menu, 0, 1)->trigger();
    entry(menu, 1, 1)->trigger();
    entry(menu, 2, 0)->trigger();
    EXPECT_EQ(player.calls,
              (QStringList{"setAudioTrack(129)", "setSubtitleTrack(32)", "setChapter(0)"}));

    // In the active language.
    h.useLanguage("German.ini");
    QMenu german;
    h.main().FillTracksMenu(&german);
    // The fake now reports 129 as current, so it is checked; the generated name is translated
    // while the player's own names stay as given.
    EXPECT_EQ(describe(german).first(), "Audio: Track 1 - [English], [Spur 2]");
    // Subtitle 32 is now checked, and the "Off" entry is translated.
    EXPECT_EQ(describe(german).at(1), "Untertitel: Aus, [Track 1 - [English]]");
}

}  // namespace
}  // namespace vidora::test
