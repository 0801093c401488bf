// The real windows on a 1280 x 1024 screen at scale factor 2 (tests/CMakeLists.txt sets both for
// this folder): the screen is 640 x 512 in the windows' units, too small for the two windows one
// above the other, and both still open wholly on it, the video area and its notices in sight.
#include "Controls.h"
#include "app/RealProgram.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace vidora::test {
namespace {

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST(ScaledWindows, BothWindowsOpenWhollyOnAScaledScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->size() * screen->devicePixelRatio(), QSize(1280, 1024));
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);

    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(QString()));
    const QRect area = screen->geometry();
    const QRect main = p.main().frameGeometry();
    const QRect bar = p.bar().frameGeometry();
    SCOPED_TRACE("screen " + describe(area) + ", video window " + describe(main) +
                 ", control bar " + describe(bar));
    ASSERT_GT(main.height() + bar.height(), area.height());
    EXPECT_TRUE(area.contains(main));
    EXPECT_TRUE(area.contains(bar));
    // The video area, where notices show, is on the screen too.
    QWidget* video = p.program->player().widget();
    EXPECT_TRUE(area.contains(QRect(video->mapToGlobal(QPoint(0, 0)), video->size())));
}

}  // namespace
}  // namespace vidora::test
