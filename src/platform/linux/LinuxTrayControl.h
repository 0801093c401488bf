#pragma once

#include "platform/TrayControl.h"

namespace vidora {

// Moves the tray of an optical drive given by its device path ("/dev/sr0"). Anything that is
// not a block device (a disc image, a DVD folder, an empty text) is left alone; refusals of the
// drive (no tray, a mounted disc) are logged and otherwise ignored.
class LinuxTrayControl : public TrayControl {
public:
    void setDoorState(const QString& drive, bool open) override;
};

}  // namespace vidora
