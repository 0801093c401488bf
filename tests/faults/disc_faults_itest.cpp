// The disc goes bad while it plays: an image deleted, cut short or replaced, a DVD folder losing
// its VIDEO_TS. The program keeps running, never stays loading, says so at most once, and plays
// the next disc as usual.
#include "app/RealProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace vidora::test {
namespace {

// The sample image's files copied into `folder` (a DVD-Video folder holding VIDEO_TS).
bool extractSample(const QString& folder) {
    QProcess list;
    list.start(QStringLiteral("isoinfo"),
               {QStringLiteral("-f"), QStringLiteral("-i"), sampleDisc()});
    if (!list.waitForFinished(60000) || list.exitCode() != 0) return false;
    const QStringList entries = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n');
    int files = 0;
    for (QString entry : entries) {
        if (!entry.endsWith(QLatin1String(";1"))) continue;
        QProcess extract;
        extract.start(QStringLiteral("isoinfo"),
                      {QStringLiteral("-i"), sampleDisc(), QStringLiteral("-x"), entry});
        if (!extract.waitForFinished(60000) || extract.exitCode() != 0) return false;
        entry.chop(2);
        const QString target = folder + entry;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        const QByteArray bytes = extract.readAllStandardOutput();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
        ++files;
    }
    return files > 0 && QDir(folder + QStringLiteral("/VIDEO_TS")).exists();
}

struct Fault {
    const char* name;
    bool folder;                                 // a DVD folder rather than an image
    std::function<bool(const QString&)> damage;  // given the disc's path
};

bool replaceWithJunk(const QString& image) {
    const QString junk = image + QStringLiteral(".new");
    QFile out(junk);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray(4 << 20, 'j')) != (4 << 20))
        return false;
    out.close();
    return ::rename(QFile::encodeName(junk).constData(), QFile::encodeName(image).constData()) == 0;
}

TEST(DiscFaults, TheProgramOutlivesADiscThatGoesBadWhilePlaying) {
    const Fault faults[] = {
        {"image cut short", false,
         [](const QString& image) { return QFile::resize(image, 1 << 20); }},
        {"image replaced", false, replaceWithJunk},
        {"folder loses VIDEO_TS", true,
         [](const QString& folder) {
             return QDir(folder).rename(QStringLiteral("VIDEO_TS"), QStringLiteral("gone"));
         }},
        {"image deleted", false, [](const QString& image) { return QFile::remove(image); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir discs;
        ASSERT_TRUE(discs.isValid());
        QString disc;
        if (fault.folder) {
            disc = discs.filePath(QStringLiteral("HOLIDAY"));
            ASSERT_TRUE(extractSample(disc));
        } else {
            disc = discs.filePath(QStringLiteral("copy.iso"));
            ASSERT_TRUE(QFile::copy(sampleDisc(), disc));
        }

        RealProgram p;
        p.writeSettings(0);
        ASSERT_TRUE(p.start(disc));
        ASSERT_TRUE(p.playTitle());
        ASSERT_TRUE(fault.damage(disc));

        // Whatever the engine makes of it, the program settles: playing on from what it had
        // read, or stopped; never loading for ever.
        EXPECT_TRUE(waitUntil([&] { return !p.program->playback().loading(); }, 30000));
        // Stop and Play again, which opens the damaged disc afresh.
        p.bar().gui_FSCommand(QStringLiteral("stop"), QString());
        p.bar().gui_FSCommand(QStringLiteral("play"), QString());
        // Settled: playing, or idle (the engine gave up), and not loading.
        EXPECT_TRUE(waitUntil(
            [&] {
                return !p.program->playback().loading() &&
                       (p.program->player().playing() || p.program->player().position() < 0.0f);
            },
            30000));
        EXPECT_LE(p.messages.shown.size(), 1u);
        for (const auto& shown : p.messages.shown)
            EXPECT_EQ(shown.text, QStringLiteral("Please insert a valid DVD."));
        EXPECT_FALSE(p.exitCode.has_value());

        // The next disc plays as usual.
        p.program->discStart().play(sampleDisc());
        EXPECT_TRUE(p.playTitle());
    }
}

}  // namespace
}  // namespace vidora::test
