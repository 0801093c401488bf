#include "platform/linux/LockFileInstanceLock.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace vidora {
namespace {

// The lock lives in XDG_RUNTIME_DIR; each test gets its own.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        ASSERT_TRUE(dir_.isValid());
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }

    QTemporaryDir dir_;
    QByteArray saved_;
};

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

}  // namespace
}  // namespace vidora
