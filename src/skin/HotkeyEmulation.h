#pragma once

#include "skin/HotkeyTable.h"

#include <QString>

namespace vidora {

class PlayerControl;

// The player's hotkey vocabulary, kept where a skin command hands the player a key code:
// setVariable(action, code) binds an action such as "key-nav-up" to a character code, and
// setVariable("key-pressed", code) performs the bound action through the player's own calls.
class HotkeyEmulation {
public:
    explicit HotkeyEmulation(PlayerControl& player);

    void setVariable(const QString& name, int value);

private:
    PlayerControl& player_;
    HotkeyTable table_;
};

}  // namespace vidora
