// The "Open disc image..." dialog: an image file or a DVD folder is taken as the choice; any
// other folder is entered.
#include "QStringPrinter.h"
#include "platform/DiscDevices.h"
#include "platform/linux/DiscChooser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vidora {
namespace {

TEST(DiscChooser, TakesImagesAndDvdFoldersAndEntersOtherFolders) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("HOLIDAY/VIDEO_TS"));
    ASSERT_TRUE(dir.mkpath("Photos"));
    for (const char* file : {"movie.iso", "HOLIDAY/VIDEO_TS/VIDEO_TS.IFO", "notes.txt"}) {
        QFile f(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const struct {
        const char* selected;
        const char* chosen;  // empty: the dialog stays open
    } cases[] = {
        {"movie.iso", "movie.iso"},
        {"HOLIDAY", "HOLIDAY"},
        {"HOLIDAY/VIDEO_TS", "HOLIDAY/VIDEO_TS"},
        {"HOLIDAY/VIDEO_TS/VIDEO_TS.IFO", "HOLIDAY/VIDEO_TS"},  // a file names its folder
        {"Photos", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        NullDiscDevices devices;
        DiscChooser chooser({"Open", "Discs", "Images", "Folders", "All"}, devices);
        chooser.setDirectory(root.path());
        chooser.selectFile(dir.filePath(QLatin1String(c.selected)));
        chooser.accept();
        const bool accepted = *c.chosen != '\0';
        EXPECT_EQ(chooser.result() == QDialog::Accepted, accepted);
        EXPECT_EQ(chooser.chosen(), accepted ? dir.filePath(QLatin1String(c.chosen)) : QString());
        if (!accepted) {
            EXPECT_EQ(QDir(chooser.directory()).absolutePath(), dir.filePath("Photos"));
        }
    }
    NullDiscDevices devices;
    DiscChooser chooser({"Open a disc image or a DVD folder", "Discs", "Images", "Folders", "All"},
                        devices);
    EXPECT_EQ(chooser.windowTitle(), "Open a disc image or a DVD folder");
    EXPECT_EQ(chooser.nameFilters(),
              (QStringList{"Discs (*.iso *.img *.udf VIDEO_TS *.IFO)", "Images (*.iso *.img *.udf)",
                           "Folders (VIDEO_TS *.IFO)", "All (*)"}));
}

}  // namespace
}  // namespace vidora
