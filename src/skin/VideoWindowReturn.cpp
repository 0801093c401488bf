/*
 * A hidden video window reappears only with a bar that is not minimised.
 */
#include "skin/VideoWindowReturn.h"

namespace vidora {

bool videoWindowReturns(Qt::WindowStates barState, bool videoWindowVisible) {
    return !barState.testFlag(Qt::WindowMinimized) && !videoWindowVisible;
}

}  // namespace vidora
