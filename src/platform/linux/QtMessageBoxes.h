#pragma once

#include "platform/MessageBoxes.h"

namespace vidora {

// Message boxes through QMessageBox. Texts are shown as plain text, never as markup.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
};

}  // namespace vidora
