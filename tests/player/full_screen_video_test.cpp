#include "player/FullScreenVideo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace vidora {
namespace {

class FullScreenVideoTest : public ::testing::Test {
protected:
    FullScreenVideoTest() {
        home.resize(385, 283);
        auto* layout = new QVBoxLayout(&home);
        layout->setContentsMargins(0, 0, 0, 0);
        video = new QWidget;
        layout->addWidget(video);
        home.show();
        fullScreenVideo = std::make_unique<FullScreenVideo>(&home, video);
    }

    bool videoAtHome() const {
        return video->parentWidget() == &home && home.layout()->indexOf(video) >= 0 &&
               video->isVisible();
    }
    bool videoFullScreen() const {
        QApplication::processEvents();  // lets the window's layout place the video
        return video->window() != &home && video->window()->isFullScreen() && video->isVisible() &&
               video->window()->geometry() == home.screen()->geometry() &&
               video->geometry() == video->window()->rect();
    }

    QWidget home;
    QWidget* video = nullptr;
    std::unique_ptr<FullScreenVideo> fullScreenVideo;
    FullScreenVideo& fullScreen() { return *fullScreenVideo; }
};

TEST_F(FullScreenVideoTest, ToggleMovesTheVideoOutAndBack) {
    ASSERT_TRUE(videoAtHome());
    fullScreen().toggle();
    EXPECT_TRUE(fullScreen().active());
    EXPECT_TRUE(videoFullScreen());
    fullScreen().toggle();
    EXPECT_FALSE(fullScreen().active());
    EXPECT_TRUE(videoAtHome());
    QApplication::processEvents();
    EXPECT_EQ(video->geometry(), home.rect());  // fills the video area again
    fullScreen().toggle();
    EXPECT_TRUE(videoFullScreen());  // and out once more
}

TEST_F(FullScreenVideoTest, EscapeOrClosingTheWindowBringsTheVideoHome) {
    fullScreen().enter();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(video->window(), &escape);
    EXPECT_FALSE(fullScreen().active());
    EXPECT_TRUE(videoAtHome());

    fullScreen().enter();
    QWidget* window = video->window();
    window->close();
    EXPECT_FALSE(fullScreen().active());
    EXPECT_TRUE(videoAtHome());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FullScreenVideoTest, OtherKeysKeepFullScreen) {
    fullScreen().enter();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(video->window(), &key);
    EXPECT_TRUE(fullScreen().active());
}

}  // namespace
}  // namespace vidora
