// The options dialog's capture page on fakes: it shows Capture.ini, follows its rules and the
// example of the next name, and OK writes the file; the seven settings' page stays as it was.
#include "Controls.h"
#include "capture/CaptureSettingsFile.h"
#include "drives/DiscStart.h"
#include "fakes/ProgramHarness.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace vidora::test {
namespace {

// Each test gets a fresh harness with valid settings and one fake drive, /dev/sr0 labelled MOVIE;
// that label is what {label} expands to in the template example.
class CapturePageTest : public ::testing::Test {
protected:
    // SetUp runs before start(), so the config file and the drive list are in place when the
    // program starts.
    void SetUp() override {
        h.writeConfig(h.validSettings());
        h.drives.drives = {{QStringLiteral("/dev/sr0"), QStringLiteral("MOVIE")}};
    }
    void start() {
        ASSERT_TRUE(h.start());
        // Stopping movieTimer right after start keeps its ticks out of what the tests observe.
        control<QTimer>(h.main(), "movieTimer")->stop();
    }
    // The path is asked of the settings store, so the test reads and writes the same Capture.ini
    // the dialog uses.
    QString captureFile() { return h.program->settingsStore().captureFile(); }
    // Form_Load fills the controls before the dialog is handed back, so each call shows the file
    // and memory as they are at that moment.
    OptionsDialog& dialog() {
        h.options().Form_Load();
        return h.options();
    }
    QString nextName(OptionsDialog& d) { return control<QLabel>(d, "nextName")->text(); }

    ProgramHarness h;
};

// Every field is given a value the page must show, and then some are changed, to check both
// reading and writing.
TEST_F(CapturePageTest, ShowsTheFileAndOkWritesWhatItShows) {
    start();
    CaptureSettings stored;
    stored.names = StillNames::Template;
    stored.nameTemplate = QStringLiteral("{label} {counter}");
    stored.format = StillFormat::Png;
    stored.size = StillSize::AsStored;
    stored.burstLength = 25;
    writeCaptureSettings(captureFile(), stored);
    OptionsDialog& d = dialog();
    EXPECT_TRUE(control<QRadioButton>(d, "optTemplateNames")->isChecked());
    EXPECT_EQ(control<QLineEdit>(d, "nameTemplate")->text(), stored.nameTemplate);
    EXPECT_EQ(control<QComboBox>(d, "cmbFormat")->currentText(), QStringLiteral("PNG"));
    EXPECT_FALSE(control<QSpinBox>(d, "jpegQuality")->isEnabled());  // PNG has no quality
    EXPECT_EQ(control<QSpinBox>(d, "burstLength")->value(), 25);

    control<QRadioButton>(d, "optSequentialNames")->click();
    EXPECT_FALSE(control<QLineEdit>(d, "nameTemplate")->isEnabled());
    // Index 0 is JPEG: afterwards the quality box is enabled again and the written format is
    // expected to be Jpeg.
    control<QComboBox>(d, "cmbFormat")->setCurrentIndex(0);
    EXPECT_TRUE(control<QSpinBox>(d, "jpegQuality")->isEnabled());
    control<QSpinBox>(d, "jpegQuality")->setValue(70);
    control<QSpinBox>(d, "sheetColumns")->setValue(6);
    control<QPushButton>(d, "OKButton")->click();

    // Starting from `stored` means every field the test did not touch, such as the template text,
    // the size and the burst length of 25, must come back unchanged.
    CaptureSettings expected = stored;
    expected.names = StillNames::Sequential;
    expected.format = StillFormat::Jpeg;
    expected.jpegQuality = 70;
    expected.sheetColumns = 6;
    EXPECT_EQ(readCaptureSettings(captureFile()), expected);
}

// Nothing was written before, so the file does not exist; Cancel must not create it, even after a
// change on the page.
TEST_F(CapturePageTest, CancelLeavesTheFileAsItWas) {
    start();
    OptionsDialog& d = dialog();
    control<QRadioButton>(d, "optTemplateNames")->click();
    control<QPushButton>(d, "CancelButton")->click();
    EXPECT_FALSE(QFile::exists(captureFile()));
}

// The counter is kept per extension: once IMG_00001.jpg exists, JPEG moves on to 00002 while PNG,
// at index 1, still shows 00001.
TEST_F(CapturePageTest, TheExampleIsTheNextNameInTheSnapshotFolder) {
    start();
    const QString folder = h.program->appSettings.snapshotPath;
    OptionsDialog& d = dialog();
    EXPECT_EQ(nextName(d), QStringLiteral("Next name: IMG_00001.jpg"));
    QFile taken(QDir(folder).filePath(QStringLiteral("IMG_00001.jpg")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    control<QComboBox>(d, "cmbFormat")->setCurrentIndex(1);
    EXPECT_EQ(nextName(d), QStringLiteral("Next name: IMG_00001.png"));
    control<QComboBox>(d, "cmbFormat")->setCurrentIndex(0);
    EXPECT_EQ(nextName(d), QStringLiteral("Next name: IMG_00002.jpg"));

    // A template is expanded as it is typed, with the disc chosen last.
    ASSERT_EQ(h.program->discStart().listDrives(), 1);
    // Choosing the only drive gives {label} the value MOVIE, and the template is expanded as it is
    // set.
    h.program->discStart().choose(0);
    control<QRadioButton>(d, "optTemplateNames")->click();
    // Traced: "a/b {label} {title}:{chapter}" becomes "a_b MOVIE 01_01.jpg", with '/' and ':'
    // turned into '_' and title and chapter shown as two digits.
    control<QLineEdit>(d, "nameTemplate")->setText(QStringLiteral("a/b {label} {title}:{chapter}"));
    EXPECT_EQ(nextName(d), QStringLiteral("Next name: a_b MOVIE 01_01.jpg"));
}

TEST_F(CapturePageTest, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
    start();
    // A folder where the file belongs: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(captureFile()));
    OptionsDialog& d = dialog();
    d.show();
    control<QSpinBox>(d, "burstLength")->setValue(50);
    control<QPushButton>(d, "OKButton")->click();
    // Exactly one message is shown, and it begins with the fixed sentence; any further text may
    // follow it.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(
        QStringLiteral("The capture settings could not be saved.")));
    // The dialog stays open with the edited value, so the user can change something and press OK
    // again.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(control<QSpinBox>(d, "burstLength")->value(), 50);
}

// The program starts with the German pack; each text is compared with that pack's caption for its
// number.
TEST_F(CapturePageTest, TheTabsAndThePageSpeakTheLanguageOfThePack) {
    ASSERT_TRUE(h.startIn("German.ini"));
    OptionsDialog& d = dialog();
    const auto* tabs = control<QTabWidget>(d, "optionPages");
    EXPECT_EQ(tabs->tabText(0), h.caption("070", "General"));
    EXPECT_EQ(tabs->tabText(1), h.caption("071", "Capture"));
    // This check keeps the comparison above from passing when the pack's caption is simply the
    // English word.
    EXPECT_NE(tabs->tabText(1), QStringLiteral("Capture"));
    // The second entry of the size list is also taken from the pack, under caption 082.
    EXPECT_EQ(control<QComboBox>(d, "cmbSize")->itemText(1), h.caption("082", ""));
}

}  // namespace
}  // namespace vidora::test
