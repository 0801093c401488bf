// Two real starts of the built program on the sample disc: the second hands its disc to the
// first, which plays it, and ends. What the first one does is read where the desktop reads it,
// from its media controls on the session bus.
#include "TestEnvironment.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vidora::test {
namespace {

const QString kService = QStringLiteral("org.mpris.MediaPlayer2.vidora");

QString playbackStatus() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/mpris/MediaPlayer2"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << QStringLiteral("PlaybackStatus");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

// A start of the program in a folder of its own, with its own runtime, temporary and home
// folders shared by every start of one test.
class Starts {
public:
    Starts() {
        copyFolder(appDir(), program.path());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        AppSettings settings;
        settings.languageFile = QStringLiteral("English.ini");
        settings.snapshotPath = home.path();
        settings.useOverlay = 1;
        writeSettingsFile(program.filePath(QStringLiteral("Config.cfg")), settings);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("TEMP"), temp.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("VIDORA_PLAYER_ARGS"), QStringLiteral("--aout=adummy"));
    }

    void start(QProcess& process, const QStringList& arguments, const QString& workingDir = {}) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
        process.start(program.filePath(QStringLiteral("Vidora")), arguments);
    }

    QTemporaryDir program;
    QTemporaryDir runtime;
    QTemporaryDir temp;
    QTemporaryDir home;
    QProcessEnvironment environment;
};

class Running : public QProcess {
public:
    ~Running() override {
        if (state() != NotRunning) {
            kill();
            waitForFinished(10000);
        }
    }
};

TEST(Handover, ASecondStartHandsItsDiscToTheRunningProgramWhichPlaysIt) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    Starts starts;
    Running first;
    starts.start(first, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // Up and listening once its media controls are on the bus; idle.
    ASSERT_TRUE(waitUntil(
        [&] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value();
        },
        60000));
    EXPECT_EQ(playbackStatus(), QStringLiteral("Stopped"));

    // The disc named relative to the second start's working folder.
    const QFileInfo disc(sampleDisc());
    Running second;
    starts.start(second, {disc.fileName()}, disc.absolutePath());
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(waitUntil([&] { return playbackStatus() == QStringLiteral("Playing"); }, 60000));
    EXPECT_EQ(first.state(), QProcess::Running);
}

}  // namespace
}  // namespace vidora::test
