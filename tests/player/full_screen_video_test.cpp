#include "player/FullScreenVideo.h"

#include "TestEnvironment.h"
#include "player/AutoHide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

// The rule: shown on a move, hidden once the pointer rests, kept while it is over the controls.
TEST(AutoHide, ShowsOnAMoveAndHidesOnceThePointerRests) {
    constexpr int kDelay = 200;
    AutoHide rule(kDelay);
    QList<bool> changes;
    QObject::connect(&rule, &AutoHide::shownChanged, [&](bool shown) { changes.append(shown); });
    EXPECT_FALSE(rule.shown());

    rule.pointerMoved();
    EXPECT_TRUE(rule.shown());
    EXPECT_TRUE(test::waitUntil([&] { return !rule.shown(); }, 10000));

    // Over the controls they stay however long the pointer rests there.
    rule.pointerMoved();
    rule.setPointerOver(true);
    EXPECT_TRUE(test::holdsFor([&] { return rule.shown(); }, 4 * kDelay));
    rule.setPointerOver(false);
    EXPECT_TRUE(rule.shown());
    EXPECT_TRUE(test::waitUntil([&] { return !rule.shown(); }, 10000));

    // Hidden at once when asked; a pointer leaving hidden controls does not bring them back.
    rule.pointerMoved();
    rule.hide();
    EXPECT_FALSE(rule.shown());
    rule.setPointerOver(false);
    EXPECT_FALSE(rule.shown());
    EXPECT_EQ(changes, (QList<bool>{true, false, true, false, true, false}));
}

TEST_F(FullScreenVideoTest, TheControlsShowOverTheVideoWhileThePointerMoves) {
    QWidget owner;
    auto* controls = new QWidget(&owner);
    controls->setMinimumSize(300, 40);
    fullScreen().setControls(controls);
    EXPECT_TRUE(controls->isHidden());

    // Shown on entering, at the bottom of the full-screen window, then gone with the pointer.
    fullScreen().enter();
    QWidget* window = video->window();
    EXPECT_TRUE(fullScreen().controlsShown());
    EXPECT_EQ(controls->parentWidget(), window);
    EXPECT_TRUE(window->rect().contains(controls->geometry()));
    EXPECT_GT(controls->geometry().top(), window->height() / 2);
    EXPECT_TRUE(test::waitUntil([&] { return !fullScreen().controlsShown(); },
                                4 * FullScreenVideo::kControlsShowMs));
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);

    // A move over the video brings them and the pointer back.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(50, 50), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(video, &move);
    EXPECT_TRUE(fullScreen().controlsShown());
    EXPECT_NE(window->cursor().shape(), Qt::BlankCursor);

    // Home again, the controls go back to their owner, hidden, and moves no longer show them.
    fullScreen().leave();
    EXPECT_EQ(controls->parentWidget(), &owner);
    EXPECT_TRUE(controls->isHidden());
    QApplication::sendEvent(video, &move);
    EXPECT_TRUE(controls->isHidden());
}

}  // namespace
}  // namespace vidora
