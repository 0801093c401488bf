/*
 * Tests QmlSkinMovie end to end. Each test writes a QML document into a temporary folder, loads it
 * with setMovie and shows the host widget. It then drives the movie through setVariable,
 * getVariable, videoFrame, synthetic widget input and the host's context menu. Most checks read
 * the probe scene's own counter properties or count afterRendering signals of the host's
 * QQuickWindow, so they show what actually reached the scene rather than what was called. Writes
 * reach the scene through the event loop, so assertions wait with waitUntil or let the loop run
 * with settle before reading.
 */
#include "SkinTestSupport.h"
#include "TestEnvironment.h"
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinHostWidget.h"
#include "skinhost/SkinLoadError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>

namespace vidora {
namespace {

using test::findItem;
using test::waitUntil;

// A small movie that records what reaches its scene.
constexpr char kProbeMovie[] = R"(import QtQuick
Item {
    id: stage
    width: 320; height: 200
    property int leftClicks: 0
    property int rightPresses: 0
    property int wheels: 0
    property string keys: ""
    property int titleChanges: 0
    Text {
        objectName: "title"
        text: movie["_root.filename"] || ""
        onTextChanged: stage.titleChanges++
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => { if (mouse.button === Qt.RightButton) stage.rightPresses++ }
        onClicked: (mouse) => {
            if (mouse.button !== Qt.LeftButton) return
            stage.leftClicks++
            fscommand("clicked", mouse.x)
        }
        onWheel: (wheel) => stage.wheels++
    }
    Item {
        objectName: "keys"
        focus: true
        Keys.onPressed: (event) => stage.keys += event.text
    }
}
)";

// Each test gets a fresh temporary folder and a host created at 456 by 391; a loaded movie then
// replaces that size with its own stage size.
class QmlSkinMovieTest : public ::testing::Test {
protected:
    // Without a valid folder every write would fail, so the test stops here rather than failing
    // later with an unrelated message.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Truncates any earlier file of that name, so a reload sees only the new contents; a failed
    // open is reported, but the path is still answered.
    QString write(const QString& name, const QByteArray& document) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(document);
        return path;
    }

    // Loads the probe movie and shows the host, as its form would.
    void showProbe() {
        // The file name is only a name: the content is the QML probe, and other tests load
        // documents named .tmp the same way.
        movie_.setMovie(write(QStringLiteral("Player.swf"), kProbeMovie));
        movie_.widget()->show();
        // Showing may complete later than the show call, so the test waits up to five seconds
        // before touching the scene.
        ASSERT_TRUE(waitUntil([&] { return movie_.widget()->isVisible(); }, 5000));
    }

    // For the probe, the root item is the stage Item, so this reads its counters and its keys
    // text.
    QVariant stage(const char* property) const { return movie_.rootItem()->property(property); }
    // The probe must be loaded: the title item is looked up and read without a null check.
    QString title() const {
        return findItem(movie_.rootItem(), QStringLiteral("title"))->property("text").toString();
    }

    QTemporaryDir dir_;
    // Stage size the host has before any movie is loaded, which the first test checks directly.
    QmlSkinMovie movie_{QSize(456, 391)};
};

// Before loading, _width answers an empty string; after loading, the host takes the movie's 320 by
// 200 and keeps that size unscaled when made larger.
TEST_F(QmlSkinMovieTest, TakesTheStageSizeOfTheMovieAndAnswersIt) {
    EXPECT_EQ(movie_.widget()->size(), QSize(456, 391));
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_width")), QString());

    showProbe();
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_width")), QStringLiteral("320"));
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_height")), QStringLiteral("200"));
    EXPECT_EQ(movie_.widget()->size(), QSize(320, 200));

    // A larger host shows the movie unscaled in its top-left corner.
    movie_.widget()->resize(500, 400);
    // The resize is processed by the event loop, so 50 ms pass before the root item's size and
    // position are read.
    test::settle(50);
    EXPECT_EQ(movie_.rootItem()->size(), QSizeF(320, 200));
    EXPECT_EQ(movie_.rootItem()->mapToScene(QPointF(0, 0)), QPointF(0, 0));
}

TEST_F(QmlSkinMovieTest, ShowsWrittenVariablesAndAnswersThem) {
    showProbe();
    // getVariable must answer the written value at once, while the Text item only changes once the
    // scene has taken the write.
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("MY_DISC"));
    // Read back at once, before the scene has taken it.
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_root.filename")), QStringLiteral("MY_DISC"));
    EXPECT_TRUE(waitUntil([&] { return title() == QLatin1String("MY_DISC"); }, 5000));

    // A never-written variable answers an empty string, and writing an empty string empties the
    // title again.
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_level0.never.written")), QString());
    movie_.setVariable(QStringLiteral("_root.filename"), QString());
    EXPECT_TRUE(waitUntil([&] { return title().isEmpty(); }, 5000));
}

TEST_F(QmlSkinMovieTest, AnEqualWriteChangesAndRepaintsNothing) {
    showProbe();
    int renders = 0;
    // Counts each frame the host's scene renders from here on.
    QObject::connect(movie_.hostWidget()->quickWindow(), &QQuickWindow::afterRendering,
                     movie_.hostWidget(), [&] { ++renders; });
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("A"));
    // Waits for both the title and a render, then 100 ms more, so the counts below start from a
    // scene at rest.
    ASSERT_TRUE(waitUntil([&] { return title() == QLatin1String("A") && renders > 0; }, 5000));
    test::settle(100);

    renders = 0;
    const int changes = stage("titleChanges").toInt();
    // Fifty writes of the value already shown, 2 ms apart so the loop runs between them: none may
    // render a frame or fire onTextChanged.
    for (int i = 0; i < 50; ++i) {
        movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("A"));
        test::settle(2);
    }
    test::settle(100);
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(stage("titleChanges").toInt(), changes);

    // A value that goes and comes back within one frame is no change either.
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("B"));
    // B then A with no loop pass between: the scene only sees A, equal to what it shows, so
    // titleChanges stays put.
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("A"));
    test::settle(100);
    EXPECT_EQ(stage("titleChanges").toInt(), changes);

    // The counters do see a real change.
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("B"));
    // Waits for a render rather than a fixed time; the counter must then have moved by exactly
    // one.
    EXPECT_TRUE(waitUntil([&] { return renders > 0; }, 5000));
    EXPECT_EQ(stage("titleChanges").toInt(), changes + 1);
}

TEST_F(QmlSkinMovieTest, RepaintsOnlyForTheChangesThatReachTheScene) {
    showProbe();
    // Lets start-up renders finish, so the counting below sees only what the writes cause.
    test::settle(100);
    const int before = stage("titleChanges").toInt();
    int renders = 0;
    QObject::connect(movie_.hostWidget()->quickWindow(), &QQuickWindow::afterRendering,
                     movie_.hostWidget(), [&] { ++renders; });

    // Writes between two passes of the event loop reach the scene as one change.
    int written = 0;
    // 100 writes in a row, 1 to 100: the title must end at 100 with titleChanges up by one, so
    // none of the values in between reached the scene.
    for (int i = 0; i < 100; ++i)
        movie_.setVariable(QStringLiteral("_root.filename"), QString::number(++written));
    ASSERT_TRUE(waitUntil([&] { return title() == QString::number(written); }, 5000));
    EXPECT_EQ(stage("titleChanges").toInt(), before + 1);

    // Written on and on, as the progress timer does: one render per change that reached the
    // scene, whatever the number of writes (how many reach it per frame is the variables' own
    // test).
    for (int i = 0; i < 100; ++i) {
        movie_.setVariable(QStringLiteral("_root.filename"), QString::number(++written));
        // 3 ms between writes lets the loop run now and then, so how many writes merge into one
        // change varies; hence the range check below.
        test::settle(3);
    }
    ASSERT_TRUE(waitUntil([&] { return title() == QString::number(written); }, 5000));
    const int changes = stage("titleChanges").toInt() - before;
    EXPECT_GE(renders, 2);
    // Allows two frames not caused by a title change: for example, 40 changes allow at most 42
    // renders.
    EXPECT_LE(renders, changes + 2) << written << " writes, " << changes << " changes";
}

// While a video plays, each of its frames takes the writes since the one before into the
// scene; when the frames stop, the last writes still get there.
TEST_F(QmlSkinMovieTest, VideoFramesPaceTheWritesAndTheLastOnesArriveWithout) {
    showProbe();
    movie_.videoFrame();
    for (int frame = 1; frame <= 3; ++frame) {
        movie_.setVariable(QStringLiteral("_root.filename"), QString::number(frame));
        // videoFrame takes the pending write into the scene synchronously; the title check right
        // after it does not wait.
        movie_.videoFrame();
        // In the scene at once, without a pass of the event loop.
        EXPECT_EQ(title(), QString::number(frame));
    }
    // No frame follows this write, yet it must still arrive within five seconds through the event
    // loop.
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("after the last frame"));
    EXPECT_TRUE(waitUntil([&] { return title() == QLatin1String("after the last frame"); }, 5000));
}

// A number argument arrives as its text, and both a missing and an empty argument arrive as an
// empty string, one command per call in call order.
TEST_F(QmlSkinMovieTest, RaisesOneCommandPerCallWithTextArguments) {
    test::CommandLog commands(&movie_);
    movie_.setMovie(write(QStringLiteral("gui.tmp"), R"(import QtQuick
Item {
    width: 10; height: 10
    Component.onCompleted: { fscommand("ID_FS_Ready"); fscommand("IDC_FS_KnobReleased", 12.5);
                             fscommand("ID_FS_Ready", "") }
})"));
    // Waits for three, then 50 ms more, so a fourth command would be caught by the exact count.
    ASSERT_TRUE(waitUntil([&] { return commands.size() >= 3u; }, 5000));
    test::settle(50);
    ASSERT_EQ(commands.size(), 3u);
    using Raised = std::pair<QString, QString>;
    EXPECT_EQ(commands.raised[0], Raised(QStringLiteral("ID_FS_Ready"), QString()));
    EXPECT_EQ(commands.raised[1],
              Raised(QStringLiteral("IDC_FS_KnobReleased"), QStringLiteral("12.5")));
    EXPECT_EQ(commands.raised[2], Raised(QStringLiteral("ID_FS_Ready"), QString()));
}

TEST_F(QmlSkinMovieTest, AMovieThatCannotLoadIsAnErrorNamingTheFile) {
    showProbe();
    struct Case {
        const char* file;
        const char* document;  // null: no such file
        // A fragment the error text must contain, not the whole message.
        const char* why;
    };
    const Case cases[] = {
        {"missing.swf", nullptr, "No such file"},
        {"invalid.swf", "import QtQuick\nItem { width: }\n", "line 2"},
        {"import.tmp", "import QtQuick\nimport Vidora.NoSuchModule\nItem {}\n", "not installed"},
        {"object.swf", "import QtQml\nQtObject {}\n", "not an Item"},
        {"type.swf", "import QtQuick\nNoSuchType {}\n", "NoSuchType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The missing case gets a path in the folder where no file was written.
        const QString path = c.document ? write(QString::fromLatin1(c.file), c.document)
                                        : dir_.filePath(QString::fromLatin1(c.file));
        try {
            movie_.setMovie(path);
            // Reached only if setMovie returned normally; a throw of any other type would leave
            // the loop and fail the test.
            ADD_FAILURE() << "loaded";
        } catch (const SkinLoadError& error) {
            const QString text = QString::fromStdString(error.what());
            EXPECT_TRUE(text.contains(path)) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.why))) << text.toStdString();
        }
        // The movie shown before stays.
        EXPECT_EQ(movie_.getVariable(QStringLiteral("_width")), QStringLiteral("320"));
        // The current path still names the probe, so a failed load replaces neither the scene nor
        // the path.
        EXPECT_EQ(movie_.movie(), dir_.filePath(QStringLiteral("Player.swf")));
        EXPECT_NE(findItem(movie_.rootItem(), QStringLiteral("title")), nullptr);
    }
}

TEST_F(QmlSkinMovieTest, IsFoundAsASkinWindowByItsClassName) {
    const QString windowClass = movie_.widget()->property("windowClass").toString();
    // Compared in lower case, so any capitalisation of the class name passes.
    EXPECT_TRUE(windowClass.toLower().contains(QLatin1String("macromediaflashplayer")));
}

TEST_F(QmlSkinMovieTest, RightPressAndMenuKeyOpenTheHostMenuInsteadOfReachingTheMovie) {
    showProbe();
    QWidget* host = movie_.widget();
    std::vector<QPoint> requested;
    QObject::connect(movie_.hostWidget(), &SkinHostWidget::contextMenuRequested,
                     movie_.hostWidget(), [&](QPoint at) { requested.push_back(at); });

    // Press and release at (40, 50) in widget coordinates; the request must carry that point
    // mapped to global coordinates.
    test::mousePress(host, QPoint(40, 50), Qt::RightButton);
    test::mouseRelease(host, QPoint(40, 50), Qt::RightButton);
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], host->mapToGlobal(QPoint(40, 50)));
    EXPECT_TRUE(waitUntil([&] { return movie_.hostWidget()->contextMenu()->isVisible(); }, 5000));
    movie_.hostWidget()->contextMenu()->hide();
    // The probe's MouseArea accepts all buttons, so a count of zero shows the host kept the right
    // press from the scene.
    EXPECT_EQ(stage("rightPresses").toInt(), 0);

    test::keyPress(host, Qt::Key_Menu);
    // Checked right after the send without waiting, so Key_Menu raises the request synchronously,
    // like the right press did.
    EXPECT_EQ(requested.size(), 2u);
    EXPECT_TRUE(waitUntil([&] { return movie_.hostWidget()->contextMenu()->isVisible(); }, 5000));
    movie_.hostWidget()->contextMenu()->hide();
}

TEST_F(QmlSkinMovieTest, LeftClicksWheelAndOtherKeysReachTheMovie) {
    showProbe();
    QWidget* host = movie_.widget();
    // The probe's key item only receives keys once the host has focus, and activation may take
    // time, hence the wait.
    host->activateWindow();
    host->setFocus();
    ASSERT_TRUE(waitUntil([&] { return host->hasFocus(); }, 5000));
    std::vector<QPoint> requested;
    QObject::connect(movie_.hostWidget(), &SkinHostWidget::contextMenuRequested,
                     movie_.hostWidget(), [&](QPoint at) { requested.push_back(at); });
    test::CommandLog commands(&movie_);

    test::mouseClick(host, QPoint(40, 50));
    test::wheel(host, QPoint(40, 50), 120);
    // Carries the text "a" because the probe appends event.text, which a key event without text
    // would leave unchanged.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(host, &press);

    // Read without waiting: click, wheel and key reach the scene within sendEvent; only the
    // command is awaited.
    EXPECT_EQ(stage("leftClicks").toInt(), 1);
    EXPECT_EQ(stage("wheels").toInt(), 1);
    EXPECT_EQ(stage("keys").toString(), QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([&] { return commands.size() == 1u; }, 5000));
    EXPECT_EQ(commands.raised[0].first, QStringLiteral("clicked"));
    // mouse.x of 40 arrives as the text "40", since the probe's root sits at the host's origin.
    EXPECT_EQ(commands.raised[0].second, QStringLiteral("40"));
    EXPECT_EQ(requested.size(), 0u);
    EXPECT_FALSE(movie_.hostWidget()->contextMenu()->isVisible());
}

TEST_F(QmlSkinMovieTest, ReloadReadsTheFileAgainAndKeepsTheVariables) {
    showProbe();
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("KEPT"));
    ASSERT_TRUE(waitUntil([&] { return title() == QLatin1String("KEPT"); }, 5000));

    QByteArray changed(kProbeMovie);
    // Only the stage width changes, from 320 to 300, so _width tells whether the file was read
    // again.
    changed.replace("width: 320", "width: 300");
    write(QStringLiteral("Player.swf"), changed);
    // Reload is the first action of the host's context menu.
    QAction* reload = movie_.hostWidget()->contextMenu()->actions().value(0);
    ASSERT_NE(reload, nullptr);
    // Triggering the action skips opening the menu; the checks after it do not wait, so the reload
    // has finished when trigger returns.
    reload->trigger();

    EXPECT_EQ(movie_.getVariable(QStringLiteral("_width")), QStringLiteral("300"));
    EXPECT_EQ(title(), QStringLiteral("KEPT"));
}

// The host's own menu speaks the program's language once it is given the texts, and a reload
// that fails says so under the same name.
TEST_F(QmlSkinMovieTest, TheHostsOwnMenuTakesTheProgramsTexts) {
    // Lists the texts of the menu's actions, leaving separators out.
    const auto entries = [&] {
        QStringList texts;
        for (QAction* action : movie_.hostWidget()->contextMenu()->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    };
    // Before setHostTexts the menu shows its built-in English texts.
    EXPECT_EQ(entries(), (QStringList{"Reload skin", "About skin engine"}));
    SkinHostTexts german;
    german.reload = QStringLiteral("Skin neu laden");
    german.about = QStringLiteral("Über die Skin-Engine");
    movie_.setHostTexts(german);
    EXPECT_EQ(entries(), (QStringList{"Skin neu laden", "Über die Skin-Engine"}));
}

}  // namespace
}  // namespace vidora
