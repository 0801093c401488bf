/*
 * Turns skin variable writes into player actions. Any name but "key-pressed" goes to the hotkey
 * table as a binding. "key-pressed" looks its code up in the table and calls the matching
 * PlayerControl method.
 */
#include "skin/HotkeyEmulation.h"

#include "player/PlayerControl.h"

namespace vidora {

HotkeyEmulation::HotkeyEmulation(PlayerControl& player) : player_(player) {}

void HotkeyEmulation::setVariable(const QString& name, int value) {
    if (name != u"key-pressed") {
        table_.bind(name, value);
        return;
    }
    // A code never bound, or bound only through a name the table rejected, does nothing.
    const std::optional<HotkeyAction> action = table_.actionFor(value);
    if (!action) return;
    switch (*action) {
        case HotkeyAction::Snapshot:
            player_.takeSnapshot();
            break;
        case HotkeyAction::FullScreen:
            // Full screen toggles from the player's current state, so each press flips it.
            player_.setFullScreen(!player_.fullScreen());
            break;
        case HotkeyAction::NavigateUp:
            player_.navigate(MenuKey::Up);
            break;
        case HotkeyAction::NavigateDown:
            player_.navigate(MenuKey::Down);
            break;
        case HotkeyAction::NavigateLeft:
            player_.navigate(MenuKey::Left);
            break;
        case HotkeyAction::NavigateRight:
            player_.navigate(MenuKey::Right);
            break;
        case HotkeyAction::NavigateActivate:
            player_.navigate(MenuKey::Activate);
            break;
    }
}

}  // namespace vidora
