#include "platform/linux/LinuxTrayControl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace vidora {
namespace {

// What is listed as a drive without being one (a disc image, a DVD folder, nothing) is left
// alone; the tray control's answers under faked drives are tested in drives_umockdev.
TEST(LinuxTrayControlOfNoDrive, LeavesItAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile image(dir.filePath("movie.iso"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly) && image.write("image") == 5);
    image.close();

    LinuxTrayControl tray;
    for (const QString& drive : {image.fileName(), dir.path(), dir.filePath("gone.iso"), QString(),
                                 QString("/dev/null")}) {
        SCOPED_TRACE(drive.toStdString());
        EXPECT_NO_THROW(tray.setDoorState(drive, true));
        EXPECT_NO_THROW(tray.setDoorState(drive, false));
    }
    QFile reread(image.fileName());
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_EQ(reread.readAll(), QByteArray("image"));
}

}  // namespace
}  // namespace vidora
