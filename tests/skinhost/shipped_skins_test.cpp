/*
 * Tests the skins the program ships. The player movie is loaded from the application's Resources
 * folder; the control-bar movie is rebuilt from its two stored pieces as start-up does and written
 * to a temporary file. Checks cover layout against a fixed video area, texts and states the
 * program writes through variables, and commands raised by clicks, drags, the wheel and keys. They
 * also check that every text item shows markup as plain characters. All checks read the live
 * scene: items are found by objectName or shown text, mapped to scene coordinates, which equal the
 * host widget's, and grabbed as pixels from the widget.
 */
#include "SkinTestSupport.h"
#include "TestEnvironment.h"
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinHostWidget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickWindow>
#include <QRectF>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace vidora {
namespace {

using test::centreOf;
using test::findItem;
using test::findText;
using test::waitUntil;

// The part of the player's stage, at its top-left, that the video covers; the player skin's title,
// knob, play mark and drag area must lie outside it.
const QRectF kVideoArea(0, 0, 385, 283);

// A failed open is reported and an empty array is answered, so a missing resource shows as a
// failure and a mismatch.
QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The control-bar movie as start-up assembles it: bytes 8 to 107 of gui.hdr, then gui.bdy from
// byte 10 on.
QByteArray assembledControlBar() {
    // With the 108-byte header checked below, offset 8 plus 100 bytes reaches exactly its end.
    const QString resources = test::appDir() + QStringLiteral("/Resources/");
    return readAll(resources + QStringLiteral("gui.hdr")).mid(8, 100) +
           readAll(resources + QStringLiteral("gui.bdy")).mid(10);
}

// Every text item under `root` (items with a text format), visible or not.
void collectTexts(QQuickItem* root, QList<QQuickItem*>& texts) {
    // Items count as text when they have a textFormat property, whatever their type, so hidden
    // ones and every text kind are collected.
    if (root->metaObject()->indexOfProperty("textFormat") >= 0) texts.append(root);
    for (QQuickItem* child : root->childItems()) collectTexts(child, texts);
}

// A disc label, a file name or a translation is shown as the characters it holds: markup in it
// neither styles the text nor loads an image.
void expectShownAsPlainText(SkinMovie& movie, QQuickItem* root, const QString& variable) {
    // One label whose markup would colour the text, one that would load an image and decode an
    // entity; shown as plain text, each is found by its raw characters.
    const QString labels[] = {QStringLiteral("<font color=red>X</font>"),
                              QStringLiteral("<img src=\"file:///etc/passwd\">A&amp;B")};
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        movie.setVariable(variable, label);
        QQuickItem* shown = nullptr;
        // The assignment inside the condition keeps the found item for the format check.
        ASSERT_TRUE(waitUntil([&] { return (shown = findText(root, label)) != nullptr; }, 5000));
        EXPECT_EQ(shown->property("textFormat").toInt(), 0);  // Text.PlainText
    }
    QList<QQuickItem*> texts;
    collectTexts(root, texts);
    // An empty list would make the loop below prove nothing, so the scene must hold at least one
    // text item.
    EXPECT_FALSE(texts.isEmpty());
    for (QQuickItem* text : texts) {
        EXPECT_EQ(text->property("textFormat").toInt(), 0)
            << text->property("text").toString().toStdString();
    }
}

QRectF sceneRect(const QQuickItem* item) {
    // The item's own bounds in scene coordinates, which are the host widget's, used both for
    // checks against areas and for grabbing pixels.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The header must have its stored size of 108, and the rebuilt bytes must equal the QML source
// exactly, so the pieces and the source cannot drift apart.
TEST(ControlBarSkinPieces, ReassembleToTheSkinSourceByteForByte) {
    const QByteArray header = readAll(test::appDir() + QStringLiteral("/Resources/gui.hdr"));
    EXPECT_EQ(header.size(), 108);
    EXPECT_EQ(assembledControlBar(),
              readAll(test::sourceDir() + QStringLiteral("/resources/skins/gui.qml")));
}

// Loads the shipped player into a host that starts at 456 by 391 and finds the seek knob, which
// most tests move by writing _root.KnobPosition.
class PlayerSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        movie_.setMovie(test::appDir() + QStringLiteral("/Resources/Player.swf"));
        movie_.widget()->show();
        ASSERT_TRUE(waitUntil([&] { return movie_.widget()->isVisible(); }, 5000));
        knob_ = findItem(movie_.rootItem(), QStringLiteral("knob"));
        ASSERT_NE(knob_, nullptr);
    }

    // Writes the position and waits until the knob has moved there; answers the knob's centre.
    QPoint knobAt(const QString& position) {
        const QPoint before = centreOf(knob_);
        movie_.setVariable(QStringLiteral("_root.KnobPosition"), position);
        // The wait's result is not checked: some writes leave the knob in place, as 150 does after
        // 100, and then cost the full second.
        waitUntil([&] { return centreOf(knob_) != before; }, 1000);
        return centreOf(knob_);
    }

    QmlSkinMovie movie_{QSize(456, 391)};
    QQuickItem* knob_ = nullptr;
};

TEST_F(PlayerSkinTest, HasRoomBesideOrBelowTheVideoArea) {
    bool widthOk = false;
    bool heightOk = false;
    const int width = movie_.getVariable(QStringLiteral("_width")).toInt(&widthOk);
    const int height = movie_.getVariable(QStringLiteral("_height")).toInt(&heightOk);
    ASSERT_TRUE(widthOk && heightOk);
    EXPECT_GE(width, kVideoArea.width());
    // Thirty pixels below the video area are required for the player's controls.
    EXPECT_GE(height, kVideoArea.height() + 30);
}

TEST_F(PlayerSkinTest, ShowsTheTitleAndThePositionOutsideTheVideoArea) {
    movie_.setVariable(QStringLiteral("_root.filename"), QStringLiteral("VIDORA_SAMPLE"));
    QQuickItem* title = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (title = findText(movie_.rootItem(), QStringLiteral("VIDORA_SAMPLE"))); },
        5000));
    EXPECT_FALSE(sceneRect(title).intersects(kVideoArea));
    EXPECT_FALSE(sceneRect(knob_).intersects(kVideoArea));

    // Positions as the progress timer writes them, fractions included, move the knob in order.
    const QPoint start = knobAt(QStringLiteral("0"));
    // Positions are percentages written as text; 0, 12.3456 and 100 must move the knob rightwards
    // along one row.
    const QPoint quarter = knobAt(QStringLiteral("12.3456"));
    const QPoint end = knobAt(QStringLiteral("100"));
    EXPECT_LT(start.x(), quarter.x());
    EXPECT_LT(quarter.x(), end.x());
    EXPECT_EQ(start.y(), end.y());
    // Out of range or unreadable positions keep the knob on the bar.
    EXPECT_EQ(knobAt(QStringLiteral("150")).x(), end.x());
    EXPECT_EQ(knobAt(QStringLiteral("nonsense")).x(), start.x());
}

TEST_F(PlayerSkinTest, ReleasingTheKnobAsksToSeekWhereItWasLetGo) {
    const int start = knobAt(QStringLiteral("0")).x();
    const int end = knobAt(QStringLiteral("100")).x();
    const QPoint from = knobAt(QStringLiteral("20"));
    // Aims at 70 percent of the bar: start 20 and end 320 give 20 + 300 * 70 / 100 = 230 in
    // integer arithmetic.
    const QPoint to(start + (end - start) * 70 / 100, from.y());

    test::CommandLog commands(&movie_);
    QWidget* host = movie_.widget();
    test::mousePress(host, from);
    // A move to the halfway point first, so the knob is dragged in two steps.
    test::mouseMove(host, QPoint((from.x() + to.x()) / 2, from.y()));
    test::mouseMove(host, to);
    // The progress timer keeps writing while the knob is held: the knob stays with the mouse.
    movie_.setVariable(QStringLiteral("_root.KnobPosition"), QStringLiteral("21"));
    test::settle(100);
    // The write during the drag must not pull the knob away: it stays within 2 pixels of the
    // mouse.
    EXPECT_NEAR(centreOf(knob_).x(), to.x(), 2);
    test::mouseRelease(host, to);

    ASSERT_TRUE(waitUntil([&] { return commands.size() == 1u; }, 5000));
    EXPECT_EQ(commands.raised[0].first, QStringLiteral("IDC_FS_KnobReleased"));
    bool isNumber = false;
    const double released = commands.raised[0].second.toDouble(&isNumber);
    ASSERT_TRUE(isNumber) << commands.raised[0].second.toStdString();
    // The released value is a percentage as text; 1.5 allows for rounding between pixels and
    // percent.
    EXPECT_NEAR(released, 70.0, 1.5);
}

TEST_F(PlayerSkinTest, ShowsWhetherTheDiscPlaysOrStandsPaused) {
    QQuickItem* mark = findItem(movie_.rootItem(), QStringLiteral("playStateMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(sceneRect(mark).intersects(kVideoArea));
    // Writes the play state, gives the scene 50 ms, and answers the mark's pixels, or a null image
    // while the mark is hidden.
    const auto shown = [&](const char* state) {
        movie_.setVariable(QStringLiteral("_root.PlayState"), QLatin1String(state));
        test::settle(50);
        return mark->isVisible() ? movie_.widget()->grab(sceneRect(mark).toAlignedRect()).toImage()
                                 : QImage();
    };
    // Stopped hides the mark; playing and paused must look different, and playing again must look
    // as before, so the picture follows the state alone.
    EXPECT_TRUE(shown("stopped").isNull());
    const QImage playing = shown("playing");
    const QImage paused = shown("paused");
    ASSERT_FALSE(playing.isNull());
    ASSERT_FALSE(paused.isNull());
    EXPECT_NE(playing, paused);
    EXPECT_EQ(shown("playing"), playing);
}

TEST_F(PlayerSkinTest, TheTitleIsPlainText) {
    expectShownAsPlainText(movie_, movie_.rootItem(), QStringLiteral("_root.filename"));
}

TEST_F(PlayerSkinTest, TheSeekBubbleShowsTheTimeItWillJumpTo) {
    const int start = knobAt(QStringLiteral("0")).x();
    const int end = knobAt(QStringLiteral("100")).x();
    // The middle of the bar, at the knob's height.
    const QPoint half((start + end) / 2, centreOf(knob_).y());
    const struct {
        const char* totalSeconds;
        const char* shown;
    } cases[] = {{"3600", "00:30:00"}, {"60", "00:00:30"}, {"0", "--:--:--"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalSeconds);
        movie_.setVariable(QStringLiteral("_root.TotalSeconds"), QLatin1String(c.totalSeconds));
        // The bubble appears while the press is held; the release afterwards readies the next
        // case.
        test::mousePress(movie_.widget(), half);
        EXPECT_TRUE(waitUntil(
            [&] { return findText(movie_.rootItem(), QLatin1String(c.shown)) != nullptr; }, 5000));
        test::mouseRelease(movie_.widget(), half);
    }
}

TEST_F(PlayerSkinTest, APressBesideTheVideoDragsTheWindow) {
    QQuickItem* dragArea = findItem(movie_.rootItem(), QStringLiteral("dragArea"));
    ASSERT_NE(dragArea, nullptr);
    EXPECT_FALSE(sceneRect(dragArea).intersects(kVideoArea));
    test::CommandLog commands(&movie_);
    test::mousePress(movie_.widget(), centreOf(dragArea));
    // The command comes on press alone, without waiting for a release.
    ASSERT_TRUE(waitUntil([&] { return commands.size() == 1u; }, 5000));
    EXPECT_EQ(commands.raised[0], std::make_pair(QStringLiteral("ID_FS_drag"), QString()));
    test::mouseRelease(movie_.widget(), centreOf(dragArea));
}

// Every button of the control bar, by object name, with the command it raises.
constexpr std::pair<const char*, const char*> kBarButtons[] = {
    {"exitButton", "ID_FS_exit"},
    {"drivesButton", "drivers"},
    {"volumeUpButton", "vol+"},
    {"volumeDownButton", "vol-"},
    {"playButton", "play"},
    {"rewindButton", "rewind"},
    {"ffButton", "ff"},
    {"stopButton", "stop"},
    {"pauseButton", "pause"},
    {"muteButton", "mute"},
    {"fullscreenButton", "fullscreen"},
    {"minimizeButton", "ID_FS_mini"},
    {"aboutButton", "ID_FS _about"},
    {"optionsButton", "option"},
    {"snapshotButton", "snapshot"},
    {"snapshotMenuButton", "snapshots"},
    {"ejectButton", "open"},
    {"navUpButton", "navup"},
    {"navDownButton", "navdown"},
    {"navLeftButton", "navleft"},
    {"navRightButton", "navright"},
    {"navEnterButton", "enter"},
    {"tracksButton", "tracks"},
};

// Writes the rebuilt control bar to a temporary file and loads it into a host that starts at 486
// by 300.
class ControlBarSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QStringLiteral("~vidora.tmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(assembledControlBar());
        file.close();
        movie_.setMovie(path);
        movie_.widget()->show();
        // Waits for the first command, then 50 ms more, so later checks are not mixed with what
        // loading raised.
        ASSERT_TRUE(waitUntil([&] { return commands_.size() >= 1u; }, 5000));
        test::settle(50);
    }

    QTemporaryDir dir_;
    QmlSkinMovie movie_{QSize(486, 300)};
    // Declared after movie_, so it connects to a movie that already exists and is built before
    // SetUp, in time for the command raised while loading.
    test::CommandLog commands_{&movie_};
};

TEST_F(ControlBarSkinTest, IsReadyOnceAtItsStoredSize) {
    // Exactly one command at start, the ready command without an argument.
    ASSERT_EQ(commands_.size(), 1u);
    EXPECT_EQ(commands_.raised[0], std::make_pair(QStringLiteral("ID_FS_Ready"), QString()));
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_width")), QStringLiteral("486"));
    EXPECT_EQ(movie_.getVariable(QStringLiteral("_height")), QStringLiteral("300"));
}

TEST_F(ControlBarSkinTest, ShowsTimeVolumeAndDiscName) {
    movie_.setVariable(QStringLiteral("_level0.main.sound.timeElapsed1.text"),
                       QStringLiteral("00:01:05/00:01:00"));
    movie_.setVariable(QStringLiteral("_level0.main.sound.volumeText1.text"),
                       QStringLiteral("Volume 57"));
    movie_.setVariable(QStringLiteral("_level0.main.sound.dvdName.text"),
                       QStringLiteral("<No DVD drive is selected>"));
    QQuickItem* root = movie_.rootItem();
    EXPECT_TRUE(waitUntil(
        [&] { return findText(root, QStringLiteral("<No DVD drive is selected>")) != nullptr; },
        5000));
    EXPECT_NE(findText(root, QStringLiteral("Volume 57")), nullptr);
    // The time may be laid out in parts, elapsed and total; both show.
    const auto showsPart = [&](const QString& part) {
        std::function<bool(QQuickItem*)> search = [&](QQuickItem* item) {
            if (!item->isVisible()) return false;
            if (item->property("text").toString().contains(part)) return true;
            for (QQuickItem* child : item->childItems())
                if (search(child)) return true;
            return false;
        };
        return search(root);
    };
    EXPECT_TRUE(showsPart(QStringLiteral("00:01:05")));
    EXPECT_TRUE(showsPart(QStringLiteral("00:01:00")));

    // Any other text the program puts there shows whole.
    movie_.setVariable(QStringLiteral("_level0.main.sound.timeElapsed1.text"),
                       QStringLiteral("LOADING..."));
    EXPECT_TRUE(
        waitUntil([&] { return findText(root, QStringLiteral("LOADING...")) != nullptr; }, 5000));
}

TEST_F(ControlBarSkinTest, TheDiscNameAndEveryOtherTextArePlainText) {
    expectShownAsPlainText(movie_, movie_.rootItem(),
                           QStringLiteral("_level0.main.sound.dvdName.text"));
}

TEST_F(ControlBarSkinTest, EachButtonRaisesItsCommandWhenClicked) {
    const QRectF stage(0, 0, 486, 300);
    // Clears the log before each button so each click is judged alone; every button must lie
    // inside the stage and raise exactly its command with an empty argument.
    for (const auto& [name, command] : kBarButtons) {
        SCOPED_TRACE(name);
        QQuickItem* button = findItem(movie_.rootItem(), QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(stage.contains(sceneRect(button)));
        commands_.raised.clear();
        test::mouseClick(movie_.widget(), centreOf(button));
        ASSERT_TRUE(waitUntil([&] { return commands_.size() >= 1u; }, 5000));
        // 20 ms after the first command, so a second command from the same click would show in the
        // count.
        test::settle(20);
        ASSERT_EQ(commands_.size(), 1u);
        EXPECT_EQ(commands_.raised[0], std::make_pair(QString::fromLatin1(command), QString()));
    }
}

// The pixels of an item as the skin draws it once it stands still (a button's colour fades
// from one state to the next).
QImage pixelsOf(QmlSkinMovie& movie, QQuickItem* item) {
    QImage last;
    QImage now;
    // Grabs the item every 50 ms until two grabs in a row are equal, so a fade between states has
    // ended; after five seconds the last grab is answered anyway.
    waitUntil(
        [&] {
            test::settle(50);
            last = now;
            now = movie.widget()->grab(sceneRect(item).toAlignedRect()).toImage();
            return now == last;
        },
        5000);
    return now;
}

// Each case flips one variable from a normal value to another and expects the button's pixels to
// change and then come back exactly; the playState cases cover both buttons whose look depends on
// it.
TEST_F(ControlBarSkinTest, ShowsMuteAndWhatCannotBeDoneNow) {
    const struct {
        const char* variable;
        const char* button;
        const char* normal;
        const char* other;
    } cases[] = {
        {"_level0.main.sound.mute", "muteButton", "0", "1"},
        {"_level0.main.sound.playEnabled", "playButton", "1", "0"},
        {"_level0.main.sound.snapshotEnabled", "snapshotButton", "1", "0"},
        {"_level0.main.sound.playState", "playButton", "stopped", "playing"},
        {"_level0.main.sound.playState", "pauseButton", "stopped", "paused"},
        {"_level0.main.sound.playState", "pauseButton", "playing", "paused"},
        {"_level0.main.sound.playState", "playButton", "paused", "playing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        QQuickItem* button = findItem(movie_.rootItem(), QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        movie_.setVariable(QLatin1String(c.variable), QLatin1String(c.normal));
        const QImage normal = pixelsOf(movie_, button);
        movie_.setVariable(QLatin1String(c.variable), QLatin1String(c.other));
        EXPECT_NE(pixelsOf(movie_, button), normal);
        movie_.setVariable(QLatin1String(c.variable), QLatin1String(c.normal));
        EXPECT_EQ(pixelsOf(movie_, button), normal);
        // A dimmed button still raises its command: the program decides.
        commands_.raised.clear();
        // Set to the other value again, so the click lands on the changed button, which must still
        // raise its command.
        movie_.setVariable(QLatin1String(c.variable), QLatin1String(c.other));
        test::mouseClick(movie_.widget(), centreOf(button));
        EXPECT_TRUE(waitUntil([&] { return commands_.size() == 1u; }, 5000));
    }
}

// Tab must reach each button; the focused one shows its focusRing and answers Space, Return or
// Enter with its own command.
TEST_F(ControlBarSkinTest, TabReachesEveryButtonAndSpaceOrReturnPressesIt) {
    QWidget* host = movie_.widget();
    host->activateWindow();
    host->setFocus();
    const QQuickWindow* scene = movie_.hostWidget()->quickWindow();
    std::map<QString, QString> commandOf;
    for (const auto& [name, command] : kBarButtons)
        commandOf[QLatin1String(name)] = QLatin1String(command);
    // Nothing holds the focus before the first Tab: Space is the program's.
    EXPECT_FALSE(movie_.controlFocused());

    std::set<QString> reached;
    const int keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    // At most two Tabs per button, 46 for the 23 distinct names, ending early once all were
    // reached; a chain that leaves a button out fails the count after the loop.
    for (std::size_t i = 0; i < 2 * commandOf.size() && reached.size() < commandOf.size(); ++i) {
        test::keyPress(host, Qt::Key_Tab);
        QQuickItem* focused = scene->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        const QString name = focused->objectName();
        SCOPED_TRACE(name.toStdString());
        // The focused item must be one of the listed buttons by objectName.
        ASSERT_EQ(commandOf.count(name), 1u);
        EXPECT_TRUE(movie_.controlFocused());
        reached.insert(name);
        // Its ring shows.
        QQuickItem* ring = findItem(focused, QStringLiteral("focusRing"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        commands_.raised.clear();
        // i % 3 takes Space, Return and Enter in turn, so each key is tried on several buttons.
        test::keyPress(host, keys[i % std::size(keys)]);
        ASSERT_TRUE(waitUntil([&] { return commands_.size() >= 1u; }, 5000));
        test::settle(20);
        ASSERT_EQ(commands_.size(), 1u);
        EXPECT_EQ(commands_.raised[0].first, commandOf[name]);
    }
    EXPECT_EQ(reached.size(), commandOf.size());

    // A press on the background takes the focus off the buttons.
    test::mousePress(host, QPoint(5, 150));
    test::mouseRelease(host, QPoint(5, 150));
    EXPECT_TRUE(waitUntil([&] { return !movie_.controlFocused(); }, 5000));
}

TEST_F(ControlBarSkinTest, TooltipsComeFromTheProgramWhenItWritesThem) {
    QQuickItem* play = findItem(movie_.rootItem(), QStringLiteral("playButton"));
    ASSERT_NE(play, nullptr);
    test::mouseMove(movie_.widget(), centreOf(play), Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return findText(movie_.rootItem(), "Play") != nullptr; }, 5000));
    // Moving off first, so the next hover opens the tooltip afresh with the written text.
    test::mouseMove(movie_.widget(), QPoint(5, 150), Qt::NoButton);
    movie_.setVariable(QStringLiteral("_level0.tips.play"), QStringLiteral("Wiedergabe"));
    test::mouseMove(movie_.widget(), centreOf(play), Qt::NoButton);
    EXPECT_TRUE(
        waitUntil([&] { return findText(movie_.rootItem(), "Wiedergabe") != nullptr; }, 5000));
}

TEST_F(ControlBarSkinTest, TheWheelOverTheVolumeStepsIt) {
    QQuickItem* mute = findItem(movie_.rootItem(), QStringLiteral("muteButton"));
    ASSERT_NE(mute, nullptr);
    const struct {
        int angle;
        const char* command;
        std::size_t steps;
    } cases[] = {{120, "vol+", 5}, {-240, "vol-", 10}};
    for (const auto& c : cases) {
        commands_.raised.clear();
        test::wheel(movie_.widget(), centreOf(mute), c.angle);
        ASSERT_TRUE(waitUntil([&] { return commands_.size() >= c.steps; }, 5000));
        // 50 ms after the expected count, so extra commands would show.
        test::settle(50);
        EXPECT_EQ(commands_.size(), c.steps);
        for (const auto& raised : commands_.raised)
            EXPECT_EQ(raised.first, QLatin1String(c.command));
    }
}

TEST_F(ControlBarSkinTest, AButtonLetGoOutsideItselfRaisesNothing) {
    QQuickItem* play = findItem(movie_.rootItem(), QStringLiteral("playButton"));
    ASSERT_NE(play, nullptr);
    commands_.raised.clear();
    // Half the button's height below its lower edge, outside the button.
    const QPoint outside = centreOf(play) + QPoint(0, static_cast<int>(play->height()));
    test::mousePress(movie_.widget(), centreOf(play));
    test::mouseMove(movie_.widget(), outside);
    test::mouseRelease(movie_.widget(), outside);
    test::settle(100);
    // A release outside the button must raise nothing, not even after 100 ms.
    EXPECT_EQ(commands_.size(), 0u);
}

TEST_F(ControlBarSkinTest, APressOnTheTitleBarDragsTheWindow) {
    QQuickItem* dragArea = findItem(movie_.rootItem(), QStringLiteral("dragArea"));
    ASSERT_NE(dragArea, nullptr);
    commands_.raised.clear();
    // Left of the title bar's buttons.
    const QRectF area = sceneRect(dragArea);
    // x at the drag area's middle, y fixed at 10 in the title bar row instead of the area's
    // centre.
    test::mousePress(movie_.widget(), QPoint(static_cast<int>(area.center().x()), 10));
    ASSERT_TRUE(waitUntil([&] { return commands_.size() == 1u; }, 5000));
    EXPECT_EQ(commands_.raised[0], std::make_pair(QStringLiteral("ID_FS_drag"), QString()));
}

}  // namespace
}  // namespace vidora
