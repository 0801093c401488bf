#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace vidora {

// The actions the player performs for an emulated key press.
enum class HotkeyAction {
    Snapshot,
    FullScreen,
    NavigateUp,
    NavigateDown,
    NavigateLeft,
    NavigateRight,
    NavigateActivate
};

// Which character code performs which action. An action has one code at a time and a code
// one action: binding moves them.
class HotkeyTable {
public:
    // The action a variable name such as "key-snapshot" stands for; nothing for other names.
    static std::optional<HotkeyAction> actionNamed(const QString& name);

    // Binds the named action to `code`; answers false (and binds nothing) for other names.
    bool bind(const QString& actionName, int code);
    std::optional<HotkeyAction> actionFor(int code) const;

private:
    QHash<int, HotkeyAction> byCode_;
};

}  // namespace vidora
