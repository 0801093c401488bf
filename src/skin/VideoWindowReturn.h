#pragma once

#include <Qt>

namespace vidora {

// Whether the video window comes back with the control bar: the bar's minimise command hides the
// video window with it, and a bar on screen again in any state but minimised (restored from the
// taskbar, painted) brings a hidden video window back.
bool videoWindowReturns(Qt::WindowStates barState, bool videoWindowVisible);

}  // namespace vidora
