#pragma once

#include <QObject>

namespace vidora {

class Program;

// The control bar's tray button: it stops what plays and opens the current drive's tray, or
// closes it again, turn about. The first press after start-up opens it.
class TrayDoor : public QObject {
    Q_OBJECT
public:
    explicit TrayDoor(Program& program);

    void toggle();
    // Whether the last press opened the tray.
    bool open() const { return open_; }
    // Forgets the last press: the next one opens the tray.
    void reset() { open_ = false; }

Q_SIGNALS:
    // The tray was told to open (true) or close.
    void moved(bool open);

private:
    Program& program_;
    bool open_ = false;
};

}  // namespace vidora
