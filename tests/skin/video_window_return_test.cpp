#include "skin/VideoWindowReturn.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// The bar's minimise command hides the video window; the bar back on screen brings it back,
// whatever else its state says, and a minimised bar (still painted on some desktops) does not.
TEST(VideoWindowReturn, AHiddenVideoWindowComesBackWithABarThatIsNotMinimised) {
    const struct {
        Qt::WindowStates bar;
        bool videoVisible;
        bool returns;
    } cases[] = {
        {Qt::WindowNoState, false, true},
        {Qt::WindowActive, false, true},
        {Qt::WindowMaximized, false, true},
        {Qt::WindowFullScreen, false, true},
        {Qt::WindowMinimized, false, false},
        {Qt::WindowMinimized | Qt::WindowMaximized, false, false},
        {Qt::WindowMinimized | Qt::WindowActive, false, false},
        {Qt::WindowNoState, true, false},
        {Qt::WindowMinimized, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoWindowReturns(c.bar, c.videoVisible), c.returns)
            << "bar state " << c.bar.toInt() << ", video window visible " << c.videoVisible;
}

}  // namespace
}  // namespace vidora
