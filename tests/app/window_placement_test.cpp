#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vidora {
namespace {

constexpr QSize kBar{485, 301};
constexpr QSize kVideo{486, 339};

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Every common screen at every usual scale factor: the screen in the units the windows are
// placed in is its pixel size divided by the scale.
TEST(WindowPlacement, BothWindowsStayWhollyOnTheScreenAtAnyScale) {
    const QSize pixels[] = {{640, 480},  {800, 600},   {1024, 768},  {1280, 720},  {1280, 1024},
                            {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {1080, 1920}};
    const double scales[] = {1.0, 1.25, 1.5, 2.0, 3.0};
    for (const QSize& size : pixels) {
        for (const double scale : scales) {
            // A second screen right of a first one: the windows stay on their own.
            for (const QPoint origin : {QPoint(0, 0), QPoint(1920, 0)}) {
                const QRect screen(origin, QSize(int(std::floor(size.width() / scale)),
                                                 int(std::floor(size.height() / scale))));
                const WindowPlaces places = placeWindows(screen, kBar, kVideo);
                SCOPED_TRACE(describe(screen) + " at " + std::to_string(scale) + ": bar " +
                             describe(places.bar) + ", video " + describe(places.video));
                EXPECT_EQ(places.bar.size(), kBar);
                EXPECT_EQ(places.video.size(), kVideo);
                // Along each side, a window lies within the screen, or begins where the screen
                // does when it is longer.
                for (const QRect& window : {places.bar, places.video}) {
                    if (window.width() <= screen.width())
                        EXPECT_TRUE(window.left() >= screen.left() &&
                                    window.right() <= screen.right());
                    else
                        EXPECT_EQ(window.left(), screen.left());
                    if (window.height() <= screen.height())
                        EXPECT_TRUE(window.top() >= screen.top() &&
                                    window.bottom() <= screen.bottom());
                    else
                        EXPECT_EQ(window.top(), screen.top());
                }
                if (kBar.width() > screen.width() || kVideo.width() > screen.width()) continue;
                const bool stackFits = kBar.height() + kVideo.height() <= screen.height();
                const bool sideBySideFits = kBar.width() + kVideo.width() <= screen.width();
                if (stackFits) {
                    // The video window sits on the bar, both centred.
                    EXPECT_EQ(places.video.bottom() + 1, places.bar.top());
                    EXPECT_LE(std::abs(places.bar.center().x() - screen.center().x()), 1);
                    EXPECT_LE(std::abs(places.video.center().x() - screen.center().x()), 1);
                } else if (sideBySideFits) {
                    EXPECT_FALSE(places.video.intersects(places.bar));
                    EXPECT_EQ(places.video.bottom(), places.bar.bottom());
                } else {
                    // The video window takes the room the bar leaves above it.
                    EXPECT_EQ(places.video.top(), screen.top());
                    EXPECT_EQ(places.bar.bottom(), screen.bottom());
                }
            }
        }
    }
}

TEST(WindowPlacement, TheBarKeepsItsGapAboveTheBottomWhileThereIsRoom) {
    struct Case {
        int screenHeight;
        int gap;  // between the bar's bottom and the screen's
    };
    const Case cases[] = {
        {1080, kBarBottomGap},
        {kBar.height() + kVideo.height() + kBarBottomGap, kBarBottomGap},
        {kBar.height() + kVideo.height() + 10, 10},
        {kBar.height() + kVideo.height(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        const QRect screen(0, 0, 1920, c.screenHeight);
        const WindowPlaces places = placeWindows(screen, kBar, kVideo);
        EXPECT_EQ(screen.bottom() - places.bar.bottom(), c.gap);
        EXPECT_EQ(places.video.bottom() + 1, places.bar.top());
    }
    // The bar alone, as it places itself before the video window is sized.
    EXPECT_EQ(placeWindows(QRect(0, 0, 1280, 1024), kBar, QSize()).bar,
              QRect(QPoint((1280 - 485) / 2, 1024 - 30 - 301), kBar));
}

TEST(WindowPlacement, AWindowLargerThanTheScreenBeginsAtItsTopLeft) {
    const QRect screen(100, 50, 400, 250);
    const WindowPlaces places = placeWindows(screen, kBar, kVideo);
    EXPECT_EQ(places.bar.topLeft(), screen.topLeft());
    EXPECT_EQ(places.video.topLeft(), screen.topLeft());
}

}  // namespace
}  // namespace vidora
