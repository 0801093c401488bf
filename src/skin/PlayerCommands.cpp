// The commands of the main window's skin.
#include "app/MainForm.h"
#include "platform/player/PlayerControl.h"
#include "skin/DvdBarForm.h"
#include "skin/KnobArgument.h"

namespace vidora {

void MainForm::player_FSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("ID_FS_drag")) {
        DragWindow(this);
    } else if (command == QLatin1String("IDC_FS_KnobReleased")) {
        // The released percentage, not clamped: 150 passes 1.5 on.
        stage->setPosition(static_cast<float>(leadingNumber(args) / 100.0));
    }
}

}  // namespace vidora
