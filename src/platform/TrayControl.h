#pragma once

#include <QString>

namespace vidora {

// Opens or closes the tray of a drive. Failures are silent: the caller learns nothing.
class TrayControl {
public:
    virtual ~TrayControl() = default;
    virtual void setDoorState(const QString& drive, bool open) = 0;
};

}  // namespace vidora
