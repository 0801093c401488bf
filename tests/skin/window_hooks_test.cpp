/*
 * Checks that findFlashWindow returns the topmost direct child of a form whose windowClass
 * property contains the searched name in any letter case, and that the hook functions install and
 * remove an input filter on a real skin host. The HookedSkin fixture writes a small QML scene that
 * raises an fscommand for each key, mouse press and wheel turn, loads it into a QmlSkinMovie, and
 * places that movie's host widget in a form that is shown. A spy on fsCommand shows which inputs
 * still reach the scene, and a spy on contextMenuRequested shows whether the host's own menu was
 * asked for. One HookingState is shared by every install and remove call in a test.
 */
#include "TestEnvironment.h"
#include "skin/Hooking.h"
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinHostWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace vidora {
namespace {

// A direct child with a given window class, as a skin host reports it.
QWidget* childWithClass(QWidget* parent, const char* windowClass) {
    auto* child = new QWidget(parent);
    // Only a non-null class is stored as the windowClass property; nullptr leaves the property
    // unset.
    if (windowClass != nullptr) child->setProperty("windowClass", QLatin1String(windowClass));
    return child;
}

TEST(FindFlashWindow, TakesTheTopmostDirectChildWhoseClassNameMatches) {
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"MacromediaFlashPlayerWindow", true},    {"MACROMEDIAFLASHPLAYER", true},
        {"xMacromediaFlashPlayerActiveX!", true}, {"macromediaflashplaye", false},
        {"Macromedia FlashPlayer", false},        {"", false},
    };
    for (const auto& c : cases) {
        QWidget form;
        // Non-matching siblings around the candidate check that only the candidate can be chosen.
        childWithClass(&form, "QWidget");
        QWidget* candidate = childWithClass(&form, c.name);
        childWithClass(&form, nullptr);  // Qt's own class name, matching nothing
        EXPECT_EQ(findFlashWindow(&form), c.matches ? candidate : nullptr) << c.name;
    }

    QWidget form;
    QWidget* lower = childWithClass(&form, "MacromediaFlashPlayerWindow");
    QWidget* upper = childWithClass(&form, "MacromediaFlashPlayerWindow");
    // With two matches, the child created later is stacked on top and is chosen; lowering it hands
    // the choice to the other.
    EXPECT_EQ(findFlashWindow(&form), upper);
    upper->lower();
    EXPECT_EQ(findFlashWindow(&form), lower);
    // Only direct children count.
    QWidget nested;
    // The match is a grandchild of nested, under a QFrame-classed child, so it is not found.
    childWithClass(childWithClass(&nested, "QFrame"), "MacromediaFlashPlayerWindow");
    EXPECT_EQ(findFlashWindow(&nested), nullptr);
}

// The real skin host with a movie that reports every input reaching its scene.
class HookedSkin : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = dir.filePath(QStringLiteral("probe.qml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The scene reports a key by its Qt key code, a press by its button number and a wheel
        // turn by its vertical angle delta, each as an fscommand with that value as the argument.
        file.write(R"(import QtQuick
Rectangle {
    width: 200; height: 100; color: "black"
    Item { focus: true; Keys.onPressed: (event) => fscommand("key", String(event.key)) }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => fscommand("press", String(mouse.button))
        onWheel: (wheel) => fscommand("wheel", String(wheel.angleDelta.y))
    }
})");
        file.close();
        movie = std::make_unique<QmlSkinMovie>(QSize(200, 100));
        movie->setMovie(path);
        host = movie->hostWidget();
        form.resize(300, 200);
        host->setParent(&form);
        form.show();
        form.activateWindow();
        // The form is activated and the host focused so that key clicks reach the scene; input is
        // sent only after the window is exposed.
        host->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override {
        // A menu left open by the test is closed so it cannot block what runs next.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // What reached the scene and whether the host's own menu asked to open.
    QStringList commands() {
        // Events are processed first so that queued commands are emitted before the spy is read.
        // The spy is then cleared, so each call returns only new commands, as "name:argument".
        QCoreApplication::processEvents();
        QStringList seen;
        for (const QList<QVariant>& args : *commandSpy)
            seen << args.at(0).toString() + QLatin1Char(':') + args.at(1).toString();
        commandSpy->clear();
        return seen;
    }

    QTemporaryDir dir;
    QWidget form;
    std::unique_ptr<QmlSkinMovie> movie;
    SkinHostWidget* host = nullptr;
    std::unique_ptr<QSignalSpy> commandSpy;
    HookingState state;
};

TEST_F(HookedSkin, TheFilterKeepsTheHostsMenuShutAndLetsEverythingElseThrough) {
    // commands() reads this spy, so it must exist before commands() is called; being made here, it
    // also misses anything raised while the movie loaded.
    commandSpy = std::make_unique<QSignalSpy>(movie.get(), &SkinMovie::fsCommand);
    QSignalSpy menuSpy(host, &SkinHostWidget::contextMenuRequested);
    ASSERT_EQ(findFlashWindow(&form), host);
    // true installs the filter on the window found, which must be the host itself.
    HookPlayerWindow(state, findFlashWindow(&form), true);

    // The right press and release and the menu key are the inputs the filter must swallow: none
    // may reach the scene or ask for the menu.
    QTest::mousePress(host, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(host, Qt::RightButton, {}, QPoint(50, 50));
    QTest::keyClick(host, Qt::Key_Menu);
    // Left clicks, the wheel and other keys reach the scene as before.
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(50, 50));
    QWheelEvent wheel(QPointF(50, 50), host->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &wheel);
    QKeyEvent keyA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(host, &keyA);

    QStringList seen;
    // Waits up to 5 s for three commands, adding up the results of each poll because commands()
    // clears the spy every time.
    test::waitUntil(
        [&] {
            seen += commands();
            return seen.size() >= 3;
        },
        5000);
    // press:1 is the left button. These three, in this order and with nothing else, show that the
    // right press and the menu key reached neither the scene nor the menu.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("press:1"), QStringLiteral("wheel:120"),
                                 QStringLiteral("key:%1").arg(int(Qt::Key_A))}));
    EXPECT_EQ(menuSpy.count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Removing twice leaves the window as it was before the filter: both inputs open the menu.
    HookPlayerWindow(state, host, false);
    // A second removal right after the first must change nothing.
    HookPlayerWindow(state, host, false);
    QTest::keyClick(host, Qt::Key_Menu);
    // The menu opened by the key is closed so it does not take the right press that follows.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QTest::mousePress(host, Qt::RightButton, {}, QPoint(50, 50));
    // Two requests: the menu key and the right press both reach the host's menu again.
    EXPECT_EQ(menuSpy.count(), 2);
}

TEST_F(HookedSkin, RemovingWithoutInstallingOrWithoutAWindowChangesNothing) {
    QSignalSpy menuSpy(host, &SkinHostWidget::contextMenuRequested);
    // Removing with nothing installed, installing on null and removing on null must each leave the
    // host untouched, so the menu key still asks for the menu once.
    HookGuiWindow(state, host, false);
    HookGuiWindow(state, nullptr, true);
    HookGuiWindow(state, nullptr, false);
    QTest::keyClick(host, Qt::Key_Menu);
    EXPECT_EQ(menuSpy.count(), 1);
}

}  // namespace
}  // namespace vidora
