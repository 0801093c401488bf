// Ending the program: closing the main window (refused while a disc loads), the Exit entry,
// and closing the control bar alone.
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace vidora::test {
namespace {

// Whether a right-button press on a skin gets through to the form behind it: a skin window
// whose filter is in place swallows it.
bool rightPressGetsPast(QWidget* skin, QWidget* form) {
    struct PressSpy : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) seen = true;
            return false;
        }
    } spy;
    form->installEventFilter(&spy);
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, skin->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(skin, &press);
    form->removeEventFilter(&spy);
    return spy.seen;
}

std::unique_ptr<ProgramHarness> startedProgram() {
    auto h = std::make_unique<ProgramHarness>();
    h->writeConfig(h->validSettings());
    if (!h->start()) return nullptr;
    control<QTimer>(h->main(), "movieTimer")->stop();
    return h;
}

TEST(Shutdown, TheMainWindowStaysOpenWhileADiscLoadsAndClosesEverythingLater) {
    const auto program = startedProgram();
    ASSERT_TRUE(program);
    ProgramHarness& h = *program;
    auto mainSkinHooked = [&] { return !rightPressGetsPast(h.playerSkin->widget(), &h.main()); };
    auto barSkinHooked = [&] { return !rightPressGetsPast(h.guiSkin->widget(), &h.bar()); };
    ASSERT_TRUE(mainSkinHooked());
    ASSERT_TRUE(barSkinHooked());
    h.options().show();
    h.program->playback().setLoading();
    EXPECT_FALSE(h.main().close());
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_TRUE(h.bar().isVisible());
    EXPECT_TRUE(h.options().isVisible());
    EXPECT_TRUE(mainSkinHooked());
    EXPECT_TRUE(barSkinHooked());

    h.program->playback().setTimeText(QStringLiteral("00:00:01/00:01:00"));
    EXPECT_TRUE(h.main().close());
    EXPECT_FALSE(h.main().isVisible());
    EXPECT_FALSE(h.bar().isVisible());
    EXPECT_FALSE(h.options().isVisible());
    EXPECT_FALSE(mainSkinHooked());
    EXPECT_FALSE(barSkinHooked());
    EXPECT_FALSE(h.exitCode.has_value());  // the process ends with its last window
}

TEST(Shutdown, ExitRunsTheShutdownAndEndsTheProcessEvenWhileLoading) {
    for (const bool loading : {true, false}) {
        const auto program = startedProgram();
        ASSERT_TRUE(program);
        ProgramHarness& h = *program;
        if (loading) h.program->playback().setLoading();
        bool barOpenAtTheEnd = false;
        const auto endProcess = h.program->platform().endProcess;
        h.program->platform().endProcess = [&](int code) {
            barOpenAtTheEnd = h.bar().isVisible();
            endProcess(code);
        };
        h.options().exitCommand_Click();
        EXPECT_EQ(h.exitCode, 0) << loading;
        // A refused shutdown still ends; one that runs has closed the bar first.
        EXPECT_EQ(barOpenAtTheEnd, loading) << loading;
    }
}

TEST(Shutdown, ClosingTheBarAloneLeavesTheMainWindowOpen) {
    for (const bool loading : {false, true}) {
        const auto program = startedProgram();
        ASSERT_TRUE(program);
        ProgramHarness& h = *program;
        if (loading) h.program->playback().setLoading();
        EXPECT_TRUE(h.bar().close()) << loading;  // never cancelled
        EXPECT_FALSE(h.bar().isVisible()) << loading;
        EXPECT_TRUE(h.main().isVisible()) << loading;
        EXPECT_TRUE(rightPressGetsPast(h.guiSkin->widget(), &h.bar())) << loading;
        EXPECT_FALSE(h.exitCode.has_value()) << loading;

        // The main window then closes on its own, once nothing loads.
        h.program->playback().setTimeText(QString());
        EXPECT_TRUE(h.main().close()) << loading;
        EXPECT_FALSE(h.main().isVisible()) << loading;
    }
}

TEST(Shutdown, ClosingTheMinimisedBarAlsoClosesTheHiddenVideoWindow) {
    const auto program = startedProgram();
    ASSERT_TRUE(program);
    ProgramHarness& h = *program;
    h.guiSkin->raise(QStringLiteral("ID_FS_mini"));
    ASSERT_TRUE(h.main().isHidden());
    struct CloseSpy : QObject {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close) ++closes;
            return false;
        }
    } spy;
    h.main().installEventFilter(&spy);
    EXPECT_TRUE(h.bar().close());
    h.main().removeEventFilter(&spy);
    // No window would be left to bring the program back: the video window closes too, which
    // ends the program.
    EXPECT_EQ(spy.closes, 1);
    EXPECT_FALSE(h.bar().isVisible());
    EXPECT_TRUE(h.journal.filter(QStringLiteral("endProcess")).isEmpty());
}

TEST(Shutdown, ClosingTheMinimisedBarWhileADiscLoadsStillEndsTheProgram) {
    const auto program = startedProgram();
    ASSERT_TRUE(program);
    ProgramHarness& h = *program;
    h.guiSkin->raise(QStringLiteral("ID_FS_mini"));
    h.program->playback().setLoading();
    EXPECT_TRUE(h.bar().close());
    // The hidden video window refuses to close while loading; nothing could bring it back.
    EXPECT_EQ(h.exitCode, 0);
}

}  // namespace
}  // namespace vidora::test
