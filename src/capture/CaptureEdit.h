#pragma once

#include "capture/CaptureSettings.h"

#include <QString>

namespace vidora {

class Program;

// One edit of the capture settings on the options dialog's capture page, which owns no widget:
// what the page starts from (Capture.ini as it is), the example of the next name it shows for
// what it shows now, and what OK does with it.
class CaptureEdit {
public:
    explicit CaptureEdit(Program& program);

    // The settings of Capture.ini; the defaults when it is missing or cannot be read.
    CaptureSettings load() const;
    // The name the next snapshot to a file would get with `shown`: in the snapshot folder, from
    // the disc chosen last and the place on screen (title 1, chapter 1 at 0 s without one), at
    // this moment.
    QString exampleName(const CaptureSettings& shown) const;
    // OK: writes `shown` to Capture.ini. False when it could not be written: the user is told
    // why, and the dialog stays open.
    bool save(const CaptureSettings& shown);

private:
    Program& program_;
};

}  // namespace vidora
