#include "QStringPrinter.h"
#include "drives/DiscImages.h"
#include "fakes/PlatformFakes.h"
#include "player/TargetLocator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace vidora {
namespace {

class DiscPaths : public ::testing::Test {
protected:
    // Holiday's "video_ts" is lowercase and disc.ISO has an uppercase extension, so the checks
    // below show that both spellings are accepted.
    void SetUp() override {
        root = QDir(dir.path());
        root.mkpath(QStringLiteral("My Film/VIDEO_TS"));
        root.mkpath(QStringLiteral("Holiday/video_ts"));
        root.mkpath(QStringLiteral("Plain"));
        // The image and text files are only created, never written; an empty disc.ISO still
        // classifies as ImageFile.
        QFile image(root.filePath(QStringLiteral("disc.ISO")));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        QFile text(root.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    }
    // Absolute path inside the temporary tree, e.g. path("My Film") gives "<tmp>/My Film".
    QString path(const char* relative) const { return root.filePath(QLatin1String(relative)); }

    QTemporaryDir dir;
    QDir root;
    test::FakeDiscDevices devices;
};

// Characters a URL would otherwise read specially (#, ?, %, :) and non-ASCII letters are
// percent-encoded, e.g. "Best%20of" becomes "Best%2520of" so the literal percent sign survives,
// and É becomes its UTF-8 bytes %C3%89.
TEST(DiscLocator, EncodesWhatALocationWouldReadOtherwise) {
    const struct {
        QString path;
        QString locator;
    } cases[] = {
        {"/dev/sr0", "dvd:///dev/sr0"},
        {"/home/me/Film #2.iso", "dvd:///home/me/Film%20%232.iso"},
        {"/home/me/Best%20of.iso", "dvd:///home/me/Best%2520of.iso"},
        {"/home/me/What?.iso", "dvd:///home/me/What%3F.iso"},
        {"/home/me/a#1:2.iso", "dvd:///home/me/a%231%3A2.iso"},
        {QString::fromUtf8("/home/me/Été.iso"), "dvd:///home/me/%C3%89t%C3%A9.iso"},
    };
    // The round trip through localPathOfTarget must give back the exact path, so encoding and
    // decoding stay in step.
    for (const auto& c : cases) {
        EXPECT_EQ(discLocator(c.path), c.locator) << c.path.toStdString();
        // The player finds the file the locator names.
        EXPECT_EQ(localPathOfTarget(c.locator), c.path) << c.path.toStdString();
    }
}

// A folder counts as a DVD folder when it is VIDEO_TS itself or holds one in either case; a folder
// without one, a text file, a missing .iso and a device that is not among the fake's drives (none
// are set here) all give None.
TEST_F(DiscPaths, ClassifiesImagesFoldersAndTheRest) {
    EXPECT_EQ(classifyDiscPath(path("disc.ISO"), devices), DiscPathKind::ImageFile);
    EXPECT_EQ(classifyDiscPath(path("My Film"), devices), DiscPathKind::DvdFolder);
    EXPECT_EQ(classifyDiscPath(path("My Film/VIDEO_TS"), devices), DiscPathKind::DvdFolder);
    EXPECT_EQ(classifyDiscPath(path("Holiday"), devices), DiscPathKind::DvdFolder);
    EXPECT_EQ(classifyDiscPath(path("Plain"), devices), DiscPathKind::None);
    EXPECT_EQ(classifyDiscPath(path("notes.txt"), devices), DiscPathKind::None);
    EXPECT_EQ(classifyDiscPath(path("missing.iso"), devices), DiscPathKind::None);
    EXPECT_EQ(classifyDiscPath(QStringLiteral("/dev/null"), devices), DiscPathKind::None);
}

// A DVD folder's label is the name of the folder holding VIDEO_TS, so the parent and its VIDEO_TS
// path both give "My Film".
TEST_F(DiscPaths, FolderLabelsAreTheDiscFoldersName) {
    EXPECT_EQ(discImageLabel(path("My Film"), devices), QStringLiteral("My Film"));
    EXPECT_EQ(discImageLabel(path("My Film/VIDEO_TS"), devices), QStringLiteral("My Film"));
    // An image's label is read from the image itself.
    EXPECT_FALSE(discImageLabel(path("disc.ISO"), devices).has_value());
    // Setting a label in the fake is all it takes for the image to get one; the empty file is
    // never read for it.
    devices.labels[path("disc.ISO")] = QStringLiteral("FILM");
    EXPECT_EQ(discImageLabel(path("disc.ISO"), devices), QStringLiteral("FILM"));
}

TEST_F(DiscPaths, ImagesAndFoldersBecomeDriveRootsAndJoinTheListOnce) {
    QStringList images;
    const QString iso = path("disc.ISO");
    EXPECT_EQ(resolveDriveRoot(iso, images, devices), iso + QLatin1Char('/'));
    EXPECT_EQ(resolveDriveRoot(QUrl::fromLocalFile(iso).toString(), images, devices),
              iso + QLatin1Char('/'));
    EXPECT_EQ(resolveDriveRoot(path("My Film/"), images, devices),
              path("My Film") + QLatin1Char('/'));
    EXPECT_EQ(images, (QStringList{iso, path("My Film")}));
}

TEST_F(DiscPaths, DrivesAndTheirDiscsMountPointsBecomeTheDrivesRoot) {
    // Another name of a drive and the folder its disc is mounted at both name the drive; neither
    // joins the disc images.
    devices.drives = {path("drive")};
    // The file only has to exist; being listed in devices.drives is what makes it a BlockDevice.
    QFile(path("drive")).open(QIODevice::WriteOnly);
    // Plain is registered as the mount point of /dev/sr1, so resolving it gives that device's root
    // instead of leaving it unchanged.
    devices.mountPoints[path("Plain")] = QStringLiteral("/dev/sr1");
    QStringList images;
    EXPECT_EQ(classifyDiscPath(path("drive"), devices), DiscPathKind::BlockDevice);
    EXPECT_EQ(resolveDriveRoot(path("drive"), images, devices), path("drive") + QLatin1Char('/'));
    EXPECT_EQ(resolveDriveRoot(path("Plain"), images, devices), QStringLiteral("/dev/sr1/"));
    EXPECT_TRUE(images.isEmpty());
}

// Drive letters, a quoted path, files and folders that hold no disc, a missing image and a URL to
// a missing file all come back unchanged and record nothing.
TEST_F(DiscPaths, AnythingElseStaysAsItIs) {
    QStringList images;
    const QString quoted = QLatin1Char('"') + path("disc.ISO") + QLatin1Char('"');
    for (const QString& text : {QStringLiteral("E:\\"), QStringLiteral("e:\\"),
                                QStringLiteral("E:"), quoted, path("notes.txt"), path("Plain"),
                                path("missing.iso"), QStringLiteral("file:///no/such/disc.iso")})
        EXPECT_EQ(resolveDriveRoot(text, images, devices), text);
    EXPECT_TRUE(images.isEmpty());
}

}  // namespace
}  // namespace vidora
