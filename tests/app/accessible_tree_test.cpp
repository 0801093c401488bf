// What assistive technology sees of the main window, through Qt's accessibility interfaces (the
// screen reader's view over AT-SPI is tests/screenreader).
#include "Controls.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

namespace vidora::test {
namespace {

// The objects under `node` that assistive technology can reach, walking its children.
void reachable(QAccessibleInterface* node, QList<QObject*>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        EXPECT_EQ(node->indexOfChild(child), i);
        found << child->object();
        reachable(child, found);
    }
}

TEST(AccessibleTree, TheControlsUnderTheSkinAndTheHiddenCoverAreLeftOut) {
    ProgramHarness h;
    h.writeConfig(h.validSettings());
    ASSERT_TRUE(h.start());
    MainForm& main = h.main();
    const auto seen = [&] {
        QList<QObject*> found;
        reachable(QAccessible::queryAccessibleInterface(&main), found);
        return found;
    };
    QObject* idleHint = control(main, "idleHint");
    QObject* video = h.player->widget();

    // Nothing plays: the cover and its hint are there, the video area too.
    QList<QObject*> found = seen();
    EXPECT_TRUE(found.contains(idleHint));
    EXPECT_TRUE(found.contains(video));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(video)->text(QAccessible::Name), "Video");
    for (const char* name : {"playButton", "pauseButton", "stopButton", "rewindButton", "ffButton",
                             "muteStatus", "volumeSlider", "movieProgress", "timeElapsed"}) {
        SCOPED_TRACE(name);
        QObject* hidden = control(main, name);
        EXPECT_FALSE(found.contains(hidden));
        // Asked for directly, it has no name and is not on screen.
        QAccessibleInterface* direct = QAccessible::queryAccessibleInterface(hidden);
        ASSERT_NE(direct, nullptr);
        EXPECT_TRUE(direct->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(direct->state().invisible);
        // Nor does it take the keyboard focus.
        EXPECT_EQ(control<QWidget>(main, name)->focusPolicy(), Qt::NoFocus);
    }

    // A disc plays: the cover is gone, and its hint with it.
    h.program->playback().setCovered(false);
    found = seen();
    EXPECT_FALSE(found.contains(idleHint));
    EXPECT_TRUE(found.contains(video));
}

}  // namespace
}  // namespace vidora::test
