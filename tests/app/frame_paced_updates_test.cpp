// The main window's screen updates while video frames come: a change elsewhere in the window
// waits for the next frame and goes out with it; without frames nothing waits.
#include "TestEnvironment.h"
#include "app/FramePacedUpdates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

namespace vidora::test {
namespace {

class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Counts the window's updates that reach Qt: each one is a send to the screen.
class UpdateCounter : public QObject {
public:
    int updates = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++updates;
        return false;
    }
};

class FramePacedUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        video->setGeometry(0, 0, 100, 100);
        skin->setGeometry(100, 0, 100, 100);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return video->paints > 0 && skin->paints > 0; }, 10000));
    }

    // Lets every posted event and due timer run.
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    QWidget window;
    CountingWidget* video = new CountingWidget(&window);
    CountingWidget* skin = new CountingWidget(&window);
};

TEST_F(FramePacedUpdatesTest, WhileFramesComeAChangeWaitsForTheNextFrameAndGoesOutWithIt) {
    // Generous times: the test must not depend on how fast this machine is.
    UpdateCounter counter;
    // Installed before the pacing, so that it sees only what the pacing lets through.
    window.installEventFilter(&counter);
    FramePacedUpdates paced(&window, {60000, 60000});

    paced.videoFrame();
    video->update();
    settle();
    EXPECT_EQ(counter.updates, 1);  // the frame's own update goes out at once
    const int videoPaints = video->paints;

    skin->update();
    settle();
    EXPECT_EQ(skin->paints, 1);  // still the first paint: the change waits

    paced.videoFrame();
    video->update();
    settle();
    EXPECT_EQ(skin->paints, 2);
    EXPECT_EQ(video->paints, videoPaints + 1);
    EXPECT_EQ(counter.updates, 2);  // both in one update
}

TEST_F(FramePacedUpdatesTest, WithoutFramesNothingWaitsAndAHeldChangeGoesOutWhenFramesStop) {
    FramePacedUpdates paced(&window, {20, 60000});
    skin->update();
    settle();
    EXPECT_EQ(skin->paints, 2);  // no frame yet: at once

    paced.videoFrame();
    video->update();
    settle();
    skin->update();  // held, and no frame follows
    EXPECT_TRUE(waitUntil([&] { return skin->paints == 3; }, 10000));
}

}  // namespace
}  // namespace vidora::test
