/*
 * Checks that HotkeyTable turns each of the seven known binding names into its action once the
 * name is bound to a key code, and that actionFor answers nullopt for any code left unbound.
 * Binding a name again moves its action to the new code and frees the old one, and a later name
 * bound to a taken code takes that code over. Names outside the seven, including ones that differ
 * only in letter case, are refused and bind nothing.
 */
#include "skin/HotkeyTable.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

TEST(HotkeyTable, TheProgramsBindings) {
    HotkeyTable table;
    const struct {
        const char* name;
        int code;
        HotkeyAction action;
    } bindings[] = {
        {"key-fullscreen", 'f', HotkeyAction::FullScreen},
        {"key-snapshot", 83, HotkeyAction::Snapshot},
        {"key-nav-up", 'u', HotkeyAction::NavigateUp},
        {"key-nav-down", 'd', HotkeyAction::NavigateDown},
        {"key-nav-right", 'r', HotkeyAction::NavigateRight},
        {"key-nav-left", 'l', HotkeyAction::NavigateLeft},
        {"key-nav-activate", 'a', HotkeyAction::NavigateActivate},
    };
    // Every name must be accepted; the name is streamed into the message so a failing row can be
    // told apart.
    for (const auto& b : bindings) EXPECT_TRUE(table.bind(b.name, b.code)) << b.name;
    for (const auto& b : bindings) EXPECT_EQ(table.actionFor(b.code), b.action) << b.name;
    // A code that was never bound answers nullopt, not some default action.
    EXPECT_EQ(table.actionFor('x'), std::nullopt);
}

TEST(HotkeyTable, BindingMovesCodesAndActions) {
    HotkeyTable table;
    table.bind("key-snapshot", 83);
    table.bind("key-snapshot", 84);  // the action moves to the new code
    // 83 maps to nothing once the snapshot action has moved to 84.
    EXPECT_EQ(table.actionFor(83), std::nullopt);
    EXPECT_EQ(table.actionFor(84), HotkeyAction::Snapshot);
    table.bind("key-fullscreen", 84);  // the code now performs the other action
    EXPECT_EQ(table.actionFor(84), HotkeyAction::FullScreen);
}

TEST(HotkeyTable, OtherNamesBindNothing) {
    HotkeyTable table;
    EXPECT_FALSE(table.bind("key-quit", 'q'));
    EXPECT_FALSE(table.bind("volume", 'v'));
    // Names are compared with letter case, so this near copy of key-snapshot is still refused.
    EXPECT_FALSE(table.bind("Key-Snapshot", 83));
    EXPECT_EQ(table.actionFor('q'), std::nullopt);
    // A refused bind leaves the code unbound.
    EXPECT_EQ(table.actionFor(83), std::nullopt);
}

}  // namespace
}  // namespace vidora
