#pragma once

#include <QString>

namespace vidora {

// Opens or closes the tray of a drive. Failures are silent: the caller learns nothing.
class TrayControl {
public:
    virtual ~TrayControl() = default;
    virtual void setDoorState(const QString& drive, bool open) = 0;
};

// For a platform without tray control: no tray moves.
class NullTrayControl : public TrayControl {
public:
    void setDoorState(const QString&, bool) override {}
};

}  // namespace vidora
