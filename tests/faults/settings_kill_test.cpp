// The process is killed in the middle of replacing the settings file: whenever it dies, the
// file is whole, either the old settings or the new ones.
#include "SettingsSamples.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

namespace vidora::test {
namespace {

QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

TEST(SettingsWriteKilled, TheFileIsAlwaysTheOldOrTheNewOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Config.cfg"));
    const QByteArray shortFile = formatSettings(shortSettings());
    const QByteArray longFile = formatSettings(longSettings());
    writeSettingsFile(file, shortSettings());

    QRandomGenerator random(16);
    constexpr int kRounds = 150;
    int shortSeen = 0;
    int longSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(VIDORA_SETTINGS_WRITER), {file});
        ASSERT_TRUE(writer.waitForStarted(30000));
        // Half the rounds are killed at any time from the writer's start, half once it has
        // written the file and is replacing it over and over, where every moment is a write.
        if (round % 2) {
            ASSERT_TRUE(writer.waitForReadyRead(30000)) << round;
        }
        QThread::usleep(random.bounded(20000u));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer ended by itself";

        const QByteArray now = readAll(file);
        ASSERT_TRUE(now == shortFile || now == longFile)
            << "round " << round << ": " << now.size() << " bytes, neither settings file";
        (now == shortFile ? shortSeen : longSeen) += 1;
        AppSettings loaded;
        readSettingsFile(file, loaded, {});
        EXPECT_TRUE(loaded == shortSettings() || loaded == longSettings());
        // An unfinished copy may stay beside the file; it is never the file.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (name != QLatin1String("Config.cfg")) QFile::remove(dir.filePath(name));
    }
    // The kills found the file in both states, so they fell at many points of the writes.
    EXPECT_GT(shortSeen, 0);
    EXPECT_GT(longSeen, 0);
}

}  // namespace
}  // namespace vidora::test
