#include "LogCapture.h"
#include "QStringPrinter.h"
#include "fakes/ProgramHarness.h"
#include "platform/linux/LockFileInstanceLock.h"

#include "PrivateRuntimeFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace vidora {
namespace {

// The lock lives in XDG_RUNTIME_DIR; each test gets its own.
class InstanceLockTest : public test::PrivateRuntimeFolder {};

TEST_F(InstanceLockTest, TheFirstInstanceHoldsTheLockUntilItEnds) {
    auto first = std::make_unique<LockFileInstanceLock>(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_FALSE(first->anotherInstanceRunning());
    first->create(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Reelcraft.wsVidora.lock"))));

    LockFileInstanceLock second(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_TRUE(second.anotherInstanceRunning());
    // Asking again changes nothing for the first instance.
    EXPECT_TRUE(second.anotherInstanceRunning());
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Reelcraft.wsVidora.lock"))));

    first.reset();
    EXPECT_FALSE(second.anotherInstanceRunning());
}

TEST_F(InstanceLockTest, ALockLeftByADeadProcessIsTakenOver) {
    // A lock file naming a process that has ended, as a crash leaves it.
    QProcess shortLived;
    shortLived.start(QStringLiteral("true"), {});
    ASSERT_TRUE(shortLived.waitForFinished());
    const qint64 deadPid = shortLived.processId() > 0 ? shortLived.processId() : 999999;
    QFile stale(dir_.filePath(QStringLiteral("Reelcraft.wsVidora.lock")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\nVidora\n" + QSysInfo::machineHostName().toUtf8() +
                "\n");
    stale.close();

    LockFileInstanceLock next(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_FALSE(next.anotherInstanceRunning());
}

TEST_F(InstanceLockTest, AReadOnlyLockFileStillLocks) {
    const QString path = dir_.filePath(QStringLiteral("Reelcraft.wsVidora.lock"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));

    LockFileInstanceLock first(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_FALSE(first.anotherInstanceRunning());
    LockFileInstanceLock second(QStringLiteral("Reelcraft.wsVidora"));
    EXPECT_TRUE(second.anotherInstanceRunning());
}

// A lock file that cannot be made says nothing about another instance: the program starts, and
// the log names the file and the cause. A folder or a link in the way stops root as well.
TEST_F(InstanceLockTest, ALockThatCannotBeMadeLetsTheProgramStartWithAWarning) {
    const QString path = dir_.filePath(QStringLiteral("Reelcraft.wsVidora.lock"));
    const struct {
        const char* what;
        std::function<bool()> makeObstacle;
        const char* cause;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(path); }, "Is a directory"},
        {"a link", [&] { return QFile::link(dir_.filePath(QStringLiteral("elsewhere")), path); },
         "Too many levels of symbolic links"},
        {"a file the user may not open",
         [&] {
             QFile file(path);
             return ::geteuid() != 0 && file.open(QIODevice::WriteOnly) &&
                    file.setPermissions(QFileDevice::Permissions());
         },
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (!c.makeObstacle()) continue;  // no obstacle of this kind for root
        test::LogCapture log;
        LockFileInstanceLock lock(QStringLiteral("Reelcraft.wsVidora"));
        EXPECT_FALSE(lock.anotherInstanceRunning());
        lock.create(QStringLiteral("Reelcraft.wsVidora"));
        const QStringList warnings = log.in("vidora.instancelock");
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();  // once per start
        EXPECT_TRUE(warnings[0].contains(path)) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].endsWith(QLatin1String(c.cause))) << warnings[0].toStdString();

        // The whole start-up goes on: no warning box, the control bar up.
        test::ProgramHarness h;
        Platform platform = h.fakePlatform();
        LockFileInstanceLock startLock(QStringLiteral("Reelcraft.wsVidora"));
        platform.instanceLock = &startLock;
        ASSERT_TRUE(h.startWith(std::move(platform), QString()));
        for (const auto& shown : h.messages.shown)
            EXPECT_NE(shown.text, QStringLiteral("The application is already running."));
        EXPECT_TRUE(h.bar().isVisible());
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Starts `count` processes that take the lock at the same moment, and answers how many of them
// found no other instance. Each keeps what it took until all have answered.
int racersThatGotTheLock(int count) {
    int go[2];
    int results[2];
    int hold[2];
    if (::pipe(go) != 0 || ::pipe(results) != 0 || ::pipe(hold) != 0) return -1;
    std::vector<pid_t> racers;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(results[0]);
            ::close(hold[1]);
            char byte = 0;
            (void)!::read(go[0], &byte, 1);  // returns when the starter closes its end
            LockFileInstanceLock lock(QStringLiteral("Reelcraft.wsVidora"));
            const char answer = lock.anotherInstanceRunning() ? 'n' : 'y';
            (void)!::write(results[1], &answer, 1);
            (void)!::read(hold[0], &byte, 1);
            ::_exit(0);
        }
        if (pid > 0) racers.push_back(pid);
    }
    ::close(go[0]);
    ::close(results[1]);
    ::close(hold[0]);
    ::close(go[1]);  // all at once
    int winners = 0;
    char answer = 0;
    for (std::size_t i = 0; i < racers.size() && ::read(results[0], &answer, 1) == 1; ++i)
        winners += answer == 'y' ? 1 : 0;
    ::close(hold[1]);
    for (const pid_t pid : racers) ::waitpid(pid, nullptr, 0);
    ::close(results[0]);
    return winners;
}

// Instances started within the same moment: exactly one runs, whether the runtime folder is
// there, named but still to be made, or not named at all (the fallback folder is then made
// by whoever comes first).
TEST(InstanceLockRace, ExactlyOneOfManySimultaneousStartsRuns) {
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    // The pid of a process that has ended, for the lock a crash leaves behind.
    QProcess shortLived;
    shortLived.start(QStringLiteral("true"), {});
    ASSERT_TRUE(shortLived.waitForFinished());
    const qint64 deadPid = shortLived.processId() > 0 ? shortLived.processId() : 999999;
    // An executable whose file name differs from the application's name (renamed, packaged
    // under another name) must not make a running instance look like a dead one.
    const QString savedName = QCoreApplication::applicationName();
    for (int round = 0; round < 160; ++round) {
        SCOPED_TRACE(round);
        QCoreApplication::setApplicationName(round % 8 < 4 ? savedName
                                                           : QStringLiteral("RenamedVidora"));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        switch (round % 4) {
            case 3: {
                qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
                QFile stale(dir.filePath(QStringLiteral("Reelcraft.wsVidora.lock")));
                ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
                stale.write(QByteArray::number(deadPid) + "\nVidora\n" +
                            QSysInfo::machineHostName().toUtf8() + "\n");
                break;
            }
            case 0:
                qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
                break;
            case 1:
                qputenv("XDG_RUNTIME_DIR", dir.filePath("run").toLocal8Bit());
                break;
            case 2:
                qunsetenv("XDG_RUNTIME_DIR");
                qputenv("TMPDIR", dir.path().toLocal8Bit());
                break;
        }
        EXPECT_EQ(racersThatGotTheLock(8), 1);
    }
    QCoreApplication::setApplicationName(savedName);
    if (hadRuntime) {
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (hadTmp) {
        qputenv("TMPDIR", savedTmp);
    } else {
        qunsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace vidora
