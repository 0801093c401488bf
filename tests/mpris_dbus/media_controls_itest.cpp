// The whole program with its real engine and its real media-controls backend on a private
// session bus, driven by the desktop's own client (gdbus) and watched by a second connection:
// each call does what its button does to the disc on the sample image, and the status, the
// metadata and the signals follow.
#include "QStringPrinter.h"
#include "app/RealProgram.h"
#include "platform/linux/DBusMediaControls.h"
#include "playback/MediaSession.h"
#include "playback/PlaybackState.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QRegularExpression>
#include <QVariantMap>

namespace vidora::test {
namespace {

const QString kName = QStringLiteral("org.mpris.MediaPlayer2.vidora");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Runs gdbus and answers what it wrote, the event loop running meanwhile: the program answers
// from it.
QString gdbus(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gdbus"), arguments);
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QString call(const QString& interface, const QString& method, const QStringList& arguments = {}) {
    return gdbus(QStringList{"call", "--session", "--dest", kName, "--object-path", kPath,
                             "--method", interface + QLatin1Char('.') + method} +
                 arguments);
}

QString get(const QString& interface, const char* property) {
    return call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {interface, QLatin1String(property)});
}

QString status() {
    return get(kPlayer, "PlaybackStatus");
}

qint64 position() {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("int64 (-?\\d+)")).match(get(kPlayer, "Position"));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A client of its own, on a connection of its own: what the program signals.
class Watcher : public QObject {
    Q_OBJECT
public:
    Watcher() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "watcher")) {
        bus_.connect(kName, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this,
                     SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        bus_.connect(kName, kPath, kPlayer, QStringLiteral("Seeked"), this,
                     SLOT(seeked(qlonglong)));
    }
    ~Watcher() override { QDBusConnection::disconnectFromBus(QStringLiteral("watcher")); }

    // Whether a PropertiesChanged of the Player has shown `property` reading `value` since the
    // last clear().
    bool saw(const char* property, const QVariant& value) const {
        for (const QVariantMap& changed : changes)
            if (changed.contains(QLatin1String(property)) &&
                changed.value(QLatin1String(property)) == value)
                return true;
        return false;
    }
    void clear() {
        changes.clear();
        jumps.clear();
    }

    QList<QVariantMap> changes;
    QList<qlonglong> jumps;

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface == kPlayer) changes.append(changed);
    }
    void seeked(qlonglong position) { jumps.append(position); }

private:
    QDBusConnection bus_;
};

TEST(MediaControls, TheDesktopControlsTheDisc) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    DBusMediaControls controls;
    Watcher watcher;
    {
        RealProgram p;
        p.realMediaControls = &controls;
        p.writeSettings(0);
        ASSERT_TRUE(p.start(sampleDisc()));
        ASSERT_TRUE(controls.registered());
        EXPECT_TRUE(get(QStringLiteral("org.mpris.MediaPlayer2"), "Identity").contains("'Vidora'"));
        EXPECT_TRUE(get(QStringLiteral("org.mpris.MediaPlayer2"), "DesktopEntry")
                        .contains("'com.quillmark.Vidora'"));
        ASSERT_TRUE(p.playTitle());
        PlayerControl& player = p.program->player();
        ASSERT_TRUE(waitUntil([] { return status().contains("'Playing'"); }, 20000));
        const QString metadata = get(kPlayer, "Metadata");
        EXPECT_TRUE(metadata.contains("'mpris:length': <int64 60000000>"))
            << metadata.toStdString();
        EXPECT_TRUE(metadata.contains("'xesam:title': <'")) << metadata.toStdString();
        EXPECT_TRUE(metadata.contains("'mpris:trackid': <objectpath '/com/quillmark/Vidora/title/"))
            << metadata.toStdString();
        EXPECT_TRUE(metadata.contains("'xesam:trackNumber': <1>")) << metadata.toStdString();
        EXPECT_TRUE(get(kPlayer, "CanSeek").contains("true"));

        // PlayPause pauses, and the desktop hears of it.
        watcher.clear();
        call(kPlayer, QStringLiteral("PlayPause"));
        EXPECT_TRUE(waitUntil([&] { return !player.playing(); }, 10000));
        EXPECT_TRUE(status().contains("'Paused'"));
        EXPECT_TRUE(waitUntil([&] { return watcher.saw("PlaybackStatus", "Paused"); }, 10000));

        // Seek moves ten seconds on and keeps the pause; Seeked says where.
        const qint64 before = position();
        call(kPlayer, QStringLiteral("Seek"), {QStringLiteral("10000000")});
        EXPECT_TRUE(waitUntil([&] { return position() >= before + 9000000; }, 10000))
            << before << " " << position();
        EXPECT_TRUE(waitUntil([&] { return !watcher.jumps.isEmpty(); }, 10000));
        EXPECT_FALSE(player.playing());
        EXPECT_TRUE(status().contains("'Paused'"));

        // PlayPause plays again.
        call(kPlayer, QStringLiteral("PlayPause"));
        EXPECT_TRUE(waitUntil([] { return status().contains("'Playing'"); }, 10000));
        EXPECT_TRUE(waitUntil([&] { return watcher.saw("PlaybackStatus", "Playing"); }, 10000));

        // Next goes to the next chapter; the metadata follows.
        const int chapter = player.chapter();
        watcher.clear();
        call(kPlayer, QStringLiteral("Next"));
        EXPECT_TRUE(waitUntil([&] { return player.chapter() == chapter + 1; }, 10000));
        // The second chapter begins at 30 seconds.
        EXPECT_TRUE(waitUntil([] { return position() >= 29000000; }, 10000)) << position();
        EXPECT_TRUE(waitUntil([&] { return !watcher.jumps.isEmpty(); }, 10000));
        EXPECT_TRUE(waitUntil(
            [&] {
                return get(kPlayer, "Metadata")
                    .contains(QStringLiteral("'xesam:trackNumber': <%1>").arg(chapter + 2));
            },
            10000));

        // SetPosition with the title's id moves there; with another id nothing happens.
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("objectpath '([^']+)'"))
                .match(get(kPlayer, "Metadata"));
        ASSERT_TRUE(id.hasMatch());
        call(kPlayer, QStringLiteral("SetPosition"),
             {QStringLiteral("/com/quillmark/Vidora/title/99"), QStringLiteral("5000000")});
        EXPECT_TRUE(holdsFor([] { return position() > 20000000; }, 500));
        call(kPlayer, QStringLiteral("SetPosition"), {id.captured(1), QStringLiteral("5000000")});
        EXPECT_TRUE(waitUntil([] { return position() < 15000000; }, 10000));

        // The volume as the slider sets it.
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {kPlayer, QStringLiteral("Volume"), QStringLiteral("<0.3>")});
        EXPECT_EQ(p.program->playback().volume(), 30);
        EXPECT_TRUE(waitUntil([&] { return watcher.saw("Volume", 0.3); }, 10000));

        // Stop stops; nothing plays any more.
        call(kPlayer, QStringLiteral("Stop"));
        EXPECT_TRUE(waitUntil([&] { return player.position() < 0; }, 10000));
        EXPECT_TRUE(waitUntil([] { return status().contains("'Stopped'"); }, 10000));
        EXPECT_TRUE(get(kPlayer, "Metadata").contains("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        EXPECT_TRUE(waitUntil([&] { return watcher.saw("PlaybackStatus", "Stopped"); }, 10000));

        // Play starts the disc again.
        call(kPlayer, QStringLiteral("Play"));
        EXPECT_TRUE(waitUntil([] { return status().contains("'Playing'"); }, 20000));

        // Quit ends the program as its exit button does.
        call(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Quit"));
        EXPECT_TRUE(waitUntil([&] { return p.exitCode.has_value(); }, 10000));
        EXPECT_EQ(p.exitCode, 0);
    }
    // The program went: so did its name.
    EXPECT_FALSE(controls.registered());
    EXPECT_TRUE(
        gdbus({"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
               "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner", kName})
            .contains("false"));
}

// A session without a bus, or with the name taken by another program, loses the controls only.
TEST(MediaControls, NoBusOrTheNameTaken) {
    DBusMediaControls nowhere(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "nowhere"));
    RealProgram p;
    p.realMediaControls = &nowhere;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(sampleDisc()));
    EXPECT_FALSE(nowhere.registered());
    ASSERT_TRUE(p.playTitle());

    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
    ASSERT_TRUE(other.registerService(kName));
    DBusMediaControls taken;
    taken.attach(p.program->mediaSession(), MediaState{});
    EXPECT_FALSE(taken.registered());
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

}  // namespace
}  // namespace vidora::test

#include "media_controls_itest.moc"
