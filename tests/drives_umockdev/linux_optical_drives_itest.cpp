/*
 * Checks LinuxOpticalDrives::list against block devices faked by FakeDriveBed, in a process
 * started through umockdev-wrapper. The suite builds its disc images once in a temporary directory
 * shared by every test. Each test gets a fresh bed and a fresh LinuxOpticalDrives, adds devices
 * with chosen discs, drive statuses and faults, and then compares the list with the expected
 * designators and labels. The expectations cover which device names are listed and in what order,
 * which drive answers leave the label unreadable, and that each call of list asks the drives
 * again.
 */
#include "TestEnvironment.h"
#include "drives/IsoImage.h"
#include "drives_umockdev/FakeDriveBed.h"
#include "platform/linux/LinuxOpticalDrives.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <ostream>

namespace vidora {

// Readable failure messages for the drive lists compared below.
void PrintTo(const OpticalDrive& drive, std::ostream* out) {
    *out << drive.designator.toStdString() << " "
         << (drive.label ? "\"" + drive.label->toStdString() + "\"" : "<unreadable>");
}
// Only the designator and the label are compared; EXPECT_EQ on the vectors below uses this, and
// PrintTo above makes a mismatch readable.
bool operator==(const OpticalDrive& a, const OpticalDrive& b) {
    return a.designator == b.designator && a.label == b.label;
}

namespace {

using test::FakeDriveBed;

class LinuxOpticalDrivesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        images_ = new QTemporaryDir;
        // A label given here is what list is expected to report back, as "MY_MOVIE" in the tests
        // below; an empty one gives an image whose label reads as an empty string.
        ASSERT_TRUE(test::makeIsoImage(labelled(), "MY_MOVIE"));
        ASSERT_TRUE(test::makeIsoImage(unlabelled(), ""));
        QFile blank(images_->filePath("blank.img"));
        // 1 << 20 is 1048576 bytes that hold no file system: a disc that is ready and readable yet
        // gives no label.
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly) && blank.resize(1 << 20));
    }
    static void TearDownTestSuite() { delete images_; }

    void SetUp() override {
        // Without the preloaded library the bed's sysfs entries and nodes are not what the process
        // sees, so every expectation would fail for an unrelated reason.
        ASSERT_TRUE(FakeDriveBed::active()) << "run this test through umockdev-wrapper";
        ASSERT_TRUE(QFile::exists(test::sampleDisc())) << "the sample disc is not built";
    }

    static QString labelled() { return images_->filePath("labelled.iso"); }
    static QString unlabelled() { return images_->filePath("unlabelled.iso"); }
    static QString blank() { return images_->filePath("blank.img"); }

    // Static, so the images outlive each test's fixture; it is made in SetUpTestSuite and deleted
    // in TearDownTestSuite.
    static inline QTemporaryDir* images_ = nullptr;
    // Declared before drives_, so the bed is built first and destroyed last.
    FakeDriveBed bed_;
    LinuxOpticalDrives drives_;
};

// sda and loop0 hold readable discs but are not listed; the order sr0, sr2, sr10 is numeric, where
// plain text order would put sr10 before sr2; sr0 holds a labelled disc but reports CDS_NO_DISC,
// so its label is unreadable, while sr2's unlabelled disc gives an empty string, not std::nullopt.
TEST_F(LinuxOpticalDrivesTest, ListsOpticalDrivesByNumberWithTheirLabels) {
    bed_.addDevice("sr10", test::sampleDisc());
    bed_.addDevice("sda", labelled());
    bed_.addDevice("sr2", unlabelled());
    bed_.addDevice("loop0", labelled());
    bed_.addDevice("sr0", labelled(), CDS_NO_DISC);

    const std::vector<OpticalDrive> expected = {
        {"/dev/sr0", std::nullopt},
        {"/dev/sr2", QString("")},
        {"/dev/sr10", QString("VIDORA_SAMPLE")},
    };
    EXPECT_EQ(drives_.list(), expected);
}

// Each drive holds a labelled disc, so only the drive's answers can make the label unreadable.
TEST_F(LinuxOpticalDrivesTest, OnlyADiscThatIsReadyAndReadableGivesALabel) {
    struct Case {
        const char* name;
        int status;
        // A fault is applied after the device is added; nullptr means the drive behaves normally.
        void (*fault)(FakeDriveBed&, const QString&);
        const char* label;  // nullptr: unreadable
    };
    const Case cases[] = {
        {"sr0", CDS_DISC_OK, nullptr, "MY_MOVIE"},
        {"sr1", CDS_NO_DISC, nullptr, nullptr},
        {"sr2", CDS_TRAY_OPEN, nullptr, nullptr},
        {"sr3", CDS_DRIVE_NOT_READY, nullptr, nullptr},
        {"sr4", CDS_NO_INFO, nullptr, nullptr},
        {"sr5", CDS_DISC_OK,
         [](FakeDriveBed& bed, const QString& name) { bed.refuse(name, CDROM_DRIVE_STATUS, EIO); },
         nullptr},
        {"sr6", CDS_DISC_OK,
         [](FakeDriveBed& bed, const QString& name) { bed.failReads(name, EIO); }, nullptr},
        {"sr7", CDS_DISC_OK, [](FakeDriveBed& bed, const QString& name) { bed.removeNode(name); },
         nullptr},
        {"sr8", CDS_DISC_OK,
         [](FakeDriveBed& bed, const QString& name) { bed.insertMedium(name, blank()); }, nullptr},
    };
    std::vector<OpticalDrive> expected;
    for (const Case& c : cases) {
        // The device must exist before its fault, since refuse, failReads, removeNode and
        // insertMedium all work on an added device.
        bed_.addDevice(c.name, labelled(), c.status);
        if (c.fault) c.fault(bed_, c.name);
        // Only sr0 keeps the expected label; every other case expects std::nullopt.
        expected.push_back(
            {QString("/dev/") + c.name, c.label ? std::optional<QString>(c.label) : std::nullopt});
    }
    EXPECT_EQ(drives_.list(), expected);
}

TEST_F(LinuxOpticalDrivesTest, EveryListAsksTheDrivesAfresh) {
    bed_.addDevice("sr0", test::sampleDisc());
    ASSERT_EQ(drives_.list(), std::vector<OpticalDrive>({{"/dev/sr0", QString("VIDORA_SAMPLE")}}));

    // The disc is still in the node; only the drive status changed, and that alone makes the label
    // unreadable.
    bed_.setStatus("sr0", CDS_TRAY_OPEN);
    EXPECT_EQ(drives_.list(), std::vector<OpticalDrive>({{"/dev/sr0", std::nullopt}}));

    // The disc is swapped while the tray reads as open, then the drive is made ready, so the next
    // list must read the new disc's label.
    bed_.insertMedium("sr0", labelled());
    bed_.setStatus("sr0", CDS_DISC_OK);
    EXPECT_EQ(drives_.list(), std::vector<OpticalDrive>({{"/dev/sr0", QString("MY_MOVIE")}}));
}

// Neither a disk nor a name that is "sr" without a number after it counts as an optical drive.
TEST_F(LinuxOpticalDrivesTest, NoOpticalDriveGivesAnEmptyList) {
    bed_.addDevice("sda", labelled());
    bed_.addDevice("sr", labelled());
    bed_.addDevice("srx1", labelled());
    EXPECT_EQ(drives_.list(), std::vector<OpticalDrive>());
}

}  // namespace
}  // namespace vidora
