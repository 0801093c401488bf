/*
 * Maps the skins' action variable names to HotkeyAction through a fixed name table. It keeps a
 * code-to-action hash in which each action appears under at most one code.
 */
#include "skin/HotkeyTable.h"

#include <array>
#include <utility>

namespace vidora {

namespace {

constexpr std::array<std::pair<const char*, HotkeyAction>, 7> kActionNames{{
    {"key-snapshot", HotkeyAction::Snapshot},
    {"key-fullscreen", HotkeyAction::FullScreen},
    {"key-nav-up", HotkeyAction::NavigateUp},
    {"key-nav-down", HotkeyAction::NavigateDown},
    {"key-nav-left", HotkeyAction::NavigateLeft},
    {"key-nav-right", HotkeyAction::NavigateRight},
    {"key-nav-activate", HotkeyAction::NavigateActivate},
}};

}  // namespace

std::optional<HotkeyAction> HotkeyTable::actionNamed(const QString& name) {
    for (const auto& [text, action] : kActionNames) {
        if (name == QLatin1String(text)) return action;
    }
    return std::nullopt;
}

bool HotkeyTable::bind(const QString& actionName, int code) {
    const std::optional<HotkeyAction> action = actionNamed(actionName);
    if (!action) return false;
    // The action's earlier code is dropped first. Rebinding "key-nav-up" from 38 to 87 therefore
    // leaves only 87 for NavigateUp, and insert then replaces whatever action 87 held before.
    for (auto it = byCode_.begin(); it != byCode_.end();) {
        it = it.value() == *action ? byCode_.erase(it) : std::next(it);
    }
    byCode_.insert(code, *action);
    return true;
}

std::optional<HotkeyAction> HotkeyTable::actionFor(int code) const {
    const auto it = byCode_.constFind(code);
    if (it == byCode_.constEnd()) return std::nullopt;
    return it.value();
}

}  // namespace vidora
