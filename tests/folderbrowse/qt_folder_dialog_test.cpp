// The desktop's folder chooser behind the folder browse control, driven while it is up.
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "platform/linux/QtFolderDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace vidora::test {
namespace {

// Runs `act` on the chooser once it is up; it must close the chooser.
void whenShown(const std::function<void(QFileDialog&)>& act) {
    // A zero-delay single shot queues the lambda until the event loop next runs, which is inside
    // chooseFolder's modal run, when the chooser is the active modal widget.
    QTimer::singleShot(0, [act] {
        // qobject_cast yields null when no modal widget is up or it is not a QFileDialog, so act
        // is then skipped rather than given the wrong widget.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(*dialog);
    });
}

// Each test gets fresh temporary folders, root holding Pictures/2024 and outside holding
// elsewhere, and both are removed when the fixture is destroyed.
class QtFolderDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before any chooser is shown if the folder tree cannot be
        // made.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Pictures/2024")));
        ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("elsewhere")));
    }
    QTemporaryDir root;
    QTemporaryDir outside;
    QtFolderDialog chooser;
};

TEST_F(QtFolderDialogTest, ShowsFoldersUnderTheCaptionAndAnswersTheChosenPath) {
    FolderDialogRequest request;
    request.title = QStringLiteral("Folder Browser");
    request.flags = 0x0022;
    QString title;
    // Each recorded value starts opposite to what is expected, so a lambda that never ran fails
    // the checks below instead of passing by default.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    bool readOnly = false;
    const QString picked = root.filePath(QStringLiteral("Pictures"));
    whenShown([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        mode = dialog.fileMode();
        dirsOnly = dialog.testOption(QFileDialog::ShowDirsOnly);
        readOnly = dialog.testOption(QFileDialog::ReadOnly);
        // The absolute path of Pictures is selected inside root, so the answer can be compared
        // with it as it stands.
        dialog.setDirectory(root.path());
        dialog.selectFile(picked);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(chooser.chooseFolder(request), picked);
    EXPECT_EQ(title, QStringLiteral("Folder Browser"));
    EXPECT_EQ(mode, QFileDialog::Directory);
    EXPECT_TRUE(dirsOnly);
    EXPECT_TRUE(readOnly);  // the old style offers no new folder, rename or delete

    // The same request is shown a second time; cancelling it must give an empty string, not the
    // earlier choice.
    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(chooser.chooseFolder(request).isEmpty());
}

// configure is static and works on a dialog that is never shown, so no event loop or whenShown is
// needed here.
TEST_F(QtFolderDialogTest, IncludeFilesAndTheNewStyleWidenWhatTheUserCanDo) {
    QFileDialog dialog;
    FolderDialogRequest request;
    // With these two flags set, the chooser must accept files and drop the folders-only and
    // read-only options that the flags of the first test turn on.
    request.flags = 0x4000 | 0x0040;
    QtFolderDialog::configure(dialog, request);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_FALSE(dialog.testOption(QFileDialog::ReadOnly));
}

TEST_F(QtFolderDialogTest, TheStartDirectoryIsARootTheUserCannotLeave) {
    FolderDialogRequest request;
    request.root = root.path();
    QString openedIn;
    QDir afterLeaving;
    whenShown([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        // Going above the root brings the user back to it.
        Q_EMIT dialog.directoryEntered(outside.path());
        // The chooser's directory is read again right after the signal, to show that it was set
        // back to root.
        afterLeaving = dialog.directory();
        // Accepting a folder outside root must give an empty answer, as checked below.
        dialog.selectFile(outside.filePath(QStringLiteral("elsewhere")));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(chooser.chooseFolder(request).isEmpty());  // a choice outside is none
    EXPECT_EQ(openedIn, QDir(root.path()).absolutePath());
    EXPECT_EQ(afterLeaving.absolutePath(), QDir(root.path()).absolutePath());

    // isWithin compares whole path components: Pictures/2024 under root counts, but root plus
    // "-other" shares root's text as a prefix and still lies outside it.
    EXPECT_TRUE(QtFolderDialog::isWithin(root.filePath(QStringLiteral("Pictures/2024")),
                                         QDir::cleanPath(root.path())));
    EXPECT_FALSE(QtFolderDialog::isWithin(root.path() + QStringLiteral("-other"),
                                          QDir::cleanPath(root.path())));
}

TEST_F(QtFolderDialogTest, ComputersAndPrintersAreNotOfferedHere) {
    // Only one single shot is queued; if either call below showed a chooser, the lambda would set
    // shown and close it.
    bool shown = false;
    whenShown([&](QFileDialog& dialog) {
        shown = true;
        dialog.reject();
    });
    for (const unsigned flag : {0x1000u, 0x2000u}) {
        FolderDialogRequest request;
        request.flags = 0x0022 | flag;
        EXPECT_TRUE(chooser.chooseFolder(request).isEmpty()) << flag;
    }
    // If no chooser consumed the queued lambda, it runs here with no modal widget up, skips act
    // and leaves shown false.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace vidora::test
