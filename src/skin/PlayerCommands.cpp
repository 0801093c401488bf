// The commands of the main window's skin.
#include "app/MainForm.h"
#include "app/Program.h"
#include "playback/ProgressTick.h"
#include "skin/DvdBarForm.h"
#include "skin/KnobArgument.h"

#include <cmath>
#include <limits>

namespace vidora {

void MainForm::player_FSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("ID_FS_drag")) {
        DragWindow(this);
    } else if (command == QLatin1String("IDC_FS_KnobReleased")) {
        // The released percentage, not clamped: 150 passes 1.5 on. A number beyond single
        // precision ("1e300") is read as none, as one beyond a double is.
        const double fraction = leadingNumber(args) / 100.0;
        const bool fits = std::abs(fraction) <= double(std::numeric_limits<float>::max());
        program_.progress().seek(fits ? static_cast<float>(fraction) : 0.0f);
    }
}

}  // namespace vidora
