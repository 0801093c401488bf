// What the desktop's media controls see and do, against the fake player and a recording stand-in
// for the controls, with no bus: each command runs the button's procedure, the state follows the
// player, and a jump is told once the player shows where it went. Also how the state reads on
// the bus (the metadata and the properties that changed).
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "platform/linux/DBusMediaControls.h"
#include "playback/MediaSession.h"
#include "playback/PlaybackLogicBed.h"

#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <QFile>
#include <QTemporaryDir>

namespace vidora::test {
namespace {

// Records what the session tells the controls.
class RecordingControls : public MediaControls {
public:
    void attach(MediaCommands& commands, const MediaState& now) override {
        attached = &commands;
        states.append(now);
    }
    void detach() override { attached = nullptr; }
    void update(const MediaState& now) override {
        if (states.isEmpty() || !(states.last() == now)) states.append(now);
    }
    void seeked(qint64 positionUs) override { jumps.append(positionUs); }

    MediaCommands* attached = nullptr;
    QList<MediaState> states;  // each different state told, the attach's first
    QList<qint64> jumps;
};

class MediaSessionTest : public ::testing::Test, protected PlaybackLogicBed {
protected:
    void SetUp() override {
        settings.languageFile = QStringLiteral("English.ini");
        fake.chapterList = {{0, {}}, {1, {}}, {2, {}}};
    }
    // A title of a minute playing (or paused) in chapter `chapter`, seen by one tick.
    void titleOpen(bool playing, int chapter = 1, float position = 0.5f) {
        fake.count = 1;
        fake.isPlaying = true;
        fake.pos = position;
        fake.seconds = int(position * 60);
        fake.total = 60;
        fake.titleIndex = 1;
        fake.chapterIndex = chapter;
        progress.tick();
        fake.isPlaying = playing;
        progress.tick();
        fake.calls.clear();
        journal.clear();
    }
    const MediaState& told() const { return controls.states.last(); }

    RecordingControls controls;
    MediaSession session{fake, state, transport, progress, tracks, controls};
};

TEST_F(MediaSessionTest, CommandsRunTheButtonsProcedures) {
    session.start();
    ASSERT_EQ(controls.attached, &session);
    const struct {
        const char* name;
        bool playing;
        std::function<void()> command;
        QStringList calls;
        QStringList journal;
    } cases[] = {
        {"play while paused", false, [&] { session.play(); }, {"play"}, {"wait(500)"}},
        {"play while playing", true, [&] { session.play(); }, {}, {}},
        {"pause", true, [&] { session.pause(); }, {"pause"}, {}},
        {"playPause while playing", true, [&] { session.playPause(); }, {"pause"}, {}},
        {"playPause while paused", false, [&] { session.playPause(); }, {"play"}, {"wait(500)"}},
        {"stop", true, [&] { session.stop(); }, {"stop"}, {"wait(500)"}},
        {"next", true, [&] { session.next(); }, {"setChapter(2)"}, {}},
        {"previous", true, [&] { session.previous(); }, {"setChapter(0)"}, {}},
        // The skip jumps as the player is (a pause stays), in whole seconds, as the buttons' five.
        {"seek forward paused", false, [&] { session.seekBy(5400000); }, {"shuttle(5)"}, {}},
        {"seek back playing", true, [&] { session.seekBy(-10000000); }, {"shuttle(-10)"}, {}},
        {"seek by under half a second", true, [&] { session.seekBy(400000); }, {}, {}},
        // Title 2 (index 1) is open, a minute long.
        {"seek to", true, [&] { session.seekTo(2, 15000000); }, {"setPosition(0.25)"}, {}},
        {"seek to another title", true, [&] { session.seekTo(1, 15000000); }, {}, {}},
        {"seek to past the end", true, [&] { session.seekTo(2, 61000000); }, {}, {}},
        {"seek to before the start", true, [&] { session.seekTo(2, -1); }, {}, {}},
        {"volume", true, [&] { session.setVolume(0.42); }, {"setVolume(42)"}, {}},
        {"volume above the top", true, [&] { session.setVolume(3.0); }, {"setVolume(100)"}, {}},
    };
    for (const auto& c : cases) {
        titleOpen(c.playing);
        c.command();
        EXPECT_EQ(fake.calls, c.calls) << c.name;
        EXPECT_EQ(journal, c.journal) << c.name;
    }
    // The volume unmutes, as the slider does.
    transport.toggleMute();
    fake.calls.clear();
    session.setVolume(0.3);
    EXPECT_EQ(fake.calls, (QStringList{"toggleMute", "setVolume(30)"}));
    EXPECT_FALSE(state.muted());

    // Raise and Quit go to what the owner of the windows set.
    QStringList asked;
    session.raiseWindows = [&] { asked << "raise"; };
    session.quitProgram = [&] { asked << "quit"; };
    session.raise();
    session.quit();
    EXPECT_EQ(asked, (QStringList{"raise", "quit"}));
}

TEST_F(MediaSessionTest, TheStateFollowsThePlayer) {
    session.setDiscName(QStringLiteral("SAMPLE_DISC"));
    session.start();
    // Nothing open.
    EXPECT_EQ(told().status, MediaState::Status::Stopped);
    EXPECT_FALSE(told().canPlay);
    EXPECT_EQ(told().title, 0);
    EXPECT_EQ(told().discName, "SAMPLE_DISC");

    titleOpen(true, 1);
    EXPECT_EQ(told().status, MediaState::Status::Playing);
    EXPECT_TRUE(told().canPlay && told().canPause && told().canSeek);
    EXPECT_EQ(told().title, 2);
    EXPECT_EQ(told().chapter, 2);
    EXPECT_EQ(told().lengthUs, 60000000);
    EXPECT_TRUE(told().canGoNext && told().canGoPrevious);
    EXPECT_EQ(session.positionUs(), 30000000);

    // The pause is seen by the tick, with no other change to follow.
    fake.isPlaying = false;
    progress.tick();
    EXPECT_EQ(told().status, MediaState::Status::Paused);

    // The last chapter has no next; the first no previous.
    fake.chapterIndex = 2;
    progress.tick();
    EXPECT_FALSE(told().canGoNext);
    EXPECT_TRUE(told().canGoPrevious);
    fake.chapterIndex = 0;
    progress.tick();
    EXPECT_TRUE(told().canGoNext);
    EXPECT_FALSE(told().canGoPrevious);

    // Muted reads as no volume; the volume and the mute change outside the tick.
    transport.setVolume(80);
    EXPECT_DOUBLE_EQ(told().volume, 0.8);
    transport.toggleMute();
    EXPECT_DOUBLE_EQ(told().volume, 0.0);

    // The last snapshot is the picture, while its file is there.
    const QString snapshot = appDir.filePath(QStringLiteral("IMG_1.jpg"));
    fake.snapshotFile = snapshot;
    progress.tick();
    EXPECT_TRUE(told().artFile.isEmpty());
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    fake.snapshotFile = QString();
    progress.tick();
    fake.snapshotFile = snapshot;
    progress.tick();
    EXPECT_EQ(told().artFile, snapshot);

    // Stopped: the tick finds nothing open, and the title goes.
    fake.isPlaying = false;
    fake.pos = -1.0f;
    fake.count = 0;
    progress.tick();
    EXPECT_EQ(told().status, MediaState::Status::Stopped);
    EXPECT_EQ(told().title, 0);
    EXPECT_FALSE(told().canPlay || told().canSeek || told().canGoNext);
}

TEST_F(MediaSessionTest, AJumpIsToldWhereThePlayerShowsIt) {
    session.start();
    titleOpen(false, 1, 0.5f);
    // A paused seek: the player takes a few ticks to report the new place.
    session.seekTo(2, 45000000);
    fake.pos = 0.5f;
    progress.tick();
    progress.tick();
    EXPECT_TRUE(controls.jumps.isEmpty());
    fake.pos = 0.75f;
    progress.tick();
    progress.tick();
    EXPECT_EQ(controls.jumps, (QList<qint64>{45000000}));

    // A playing skip from the control bar: the natural advance of a tick is no jump.
    titleOpen(true, 1, 0.5f);
    controls.jumps.clear();
    transport.forward();
    fake.pos = 0.5f + 0.002f / 60;
    progress.tick();
    EXPECT_TRUE(controls.jumps.isEmpty());
    fake.pos = 35.0f / 60;
    progress.tick();
    ASSERT_EQ(controls.jumps.size(), 1);
    // The place is a fraction in single precision.
    EXPECT_NEAR(double(controls.jumps.first()), 35000000.0, 100.0);

    // A player that never shows a new place: told where it is when the wait ends.
    controls.jumps.clear();
    transport.forward();
    for (int i = 0; i < 200; ++i) progress.tick();
    EXPECT_EQ(controls.jumps.size(), 1);
}

TEST(MediaControlsOnTheBus, MetadataAndChangedProperties) {
    MediaState none;
    const QVariantMap empty = DBusMediaControls::metadata(none);
    EXPECT_EQ(empty.keys(), QStringList{"mpris:trackid"});
    EXPECT_EQ(qvariant_cast<QDBusObjectPath>(empty.value("mpris:trackid")).path(),
              "/org/mpris/MediaPlayer2/TrackList/NoTrack");

    MediaState open;
    open.status = MediaState::Status::Playing;
    open.title = 3;
    open.chapter = 2;
    open.discName = QStringLiteral("SAMPLE_DISC");
    open.lengthUs = 60000000;
    open.artFile = QStringLiteral("/tmp/a b/IMG_1.jpg");
    const QVariantMap map = DBusMediaControls::metadata(open);
    const QDBusObjectPath id = qvariant_cast<QDBusObjectPath>(map.value("mpris:trackid"));
    EXPECT_EQ(DBusMediaControls::titleOf(id), 3);
    EXPECT_EQ(map.value("mpris:length").metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(map.value("mpris:length").toLongLong(), 60000000);
    EXPECT_EQ(map.value("xesam:title").toString(), "SAMPLE_DISC");
    EXPECT_EQ(map.value("xesam:trackNumber").toInt(), 2);
    EXPECT_EQ(map.value("mpris:artUrl").toString(), "file:///tmp/a%20b/IMG_1.jpg");

    // Only what differs goes out; Position never does.
    MediaState paused = open;
    paused.status = MediaState::Status::Paused;
    EXPECT_EQ(DBusMediaControls::changedPlayerProperties(open, paused),
              (QVariantMap{{"PlaybackStatus", QStringLiteral("Paused")}}));
    MediaState nextChapter = open;
    nextChapter.chapter = 3;
    nextChapter.canGoPrevious = true;
    const QVariantMap changed = DBusMediaControls::changedPlayerProperties(open, nextChapter);
    EXPECT_EQ(changed.keys(), (QStringList{"CanGoPrevious", "Metadata"}));
    EXPECT_TRUE(DBusMediaControls::changedPlayerProperties(open, open).isEmpty());

    // Paths the program never gave name no title.
    for (const char* path :
         {"/org/mpris/MediaPlayer2/TrackList/NoTrack", "/com/quillmark/Vidora/title/0",
          "/com/quillmark/Vidora/title/x", "/com/quillmark/Vidora/titles/2"})
        EXPECT_EQ(DBusMediaControls::titleOf(QDBusObjectPath(QLatin1String(path))), 0) << path;
}

}  // namespace
}  // namespace vidora::test
