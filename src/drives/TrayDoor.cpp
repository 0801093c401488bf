/*
 * Each toggle stops the player, flips open_, emits moved, then tells the tray control to open or
 * close the current drive's door.
 */
#include "drives/TrayDoor.h"

#include "app/Program.h"
#include "platform/TrayControl.h"
#include "player/PlayerControl.h"

namespace vidora {

TrayDoor::TrayDoor(Program& program) : program_(program) {}

void TrayDoor::toggle() {
    program_.player().stop();
    open_ = !open_;
    Q_EMIT moved(open_);
    program_.platform().tray->setDoorState(program_.drives.currentDrive, open_);
}

}  // namespace vidora
