// Disc images whose names hold characters that mean something in a location.
#include "Controls.h"
#include "RealProgram.h"

#include <gtest/gtest.h>

namespace vidora::test {
namespace {

TEST(DiscLocations, ImagesPlayWhateverTheirNamesHold) {
    RealProgram p;
    p.writeSettings(0);
    ASSERT_TRUE(p.start(QString()));
    const QString names[] = {
        QStringLiteral("Film #2.iso"), QStringLiteral("Best%20of.iso"),
        QStringLiteral("What?.iso"),   QStringLiteral("Été à Noël 100%.iso"),
        QStringLiteral("a#1:2.iso"),  // would name title 1, chapter 2
    };
    const QString folder = p.tempDir.filePath(QStringLiteral("My #1 films"));
    ASSERT_TRUE(QDir().mkpath(folder));
    PlayerControl& stage = *(&p.program->player());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder + QLatin1Char('/') + name;
        ASSERT_TRUE(QFile::link(sampleDisc(), path));
        p.program->discStart().play(path);
        EXPECT_EQ(p.program->drives.currentDrive, path);
        // The disc's menu plays: a short still picture.
        EXPECT_TRUE(waitUntil([&] { return stage.playing() && stage.length() > 0; }, 20000));
        EXPECT_TRUE(p.messages.shown.empty());
        p.main().stopButton_Click();
        p.messages.shown.clear();
    }
}

}  // namespace
}  // namespace vidora::test
