#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

namespace vidora {

class Program;
class GeneralPage;
class CapturePage;
class CaptureEdit;

// The options dialog, and the owner of the application's menus, which the control bar shows
// as pop-up menus. It holds two pages above its OK and Cancel buttons: the seven settings (what
// that page shows comes from SettingsEdit, and OK hands it back there) and the capture settings
// (CaptureEdit). Creating the dialog runs
// its load step. OK hides it and it stays loaded; Cancel, the close box and Escape unload it
// (Program::unloadOptions), menus included: the next use makes a fresh one.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(Program& program);
    ~OptionsDialog() override;

    // Fills the controls from the settings in memory.
    void Form_Load();

    void OKButton_Click();
    void CancelButton_Click();

    // The texts of the active language.
    void retranslate();

    // Rebuilds the drive items of the drive menu from a fresh listing of the drives.
    void fileMenu_Click();
    // The drive menu and the Help menu, popped up at `at` (global coordinates).
    void ShowDriveMenu(const QPoint& at);
    void ShowHelpMenu(const QPoint& at);
    // Chooses the drive of item `index` and starts its disc.
    void dvdsList_Click(int index);
    void exitCommand_Click();
    void fullScreenMenu_Click();
    // Asks for a disc image or a DVD-Video folder and plays it like a disc.
    void openImageCommand_Click();
    // The Help menu: the help file of the active language, and the About window.
    void howToUseMenu_Click();
    void aboutMenu_Click();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The drive items read `captions`: item k stands for drive k of the last listing.
    void showDriveItems(const QStringList& captions);
    void createMenus();
    void createControls();

    Program& program_;

    QTabWidget* optionPages;
    GeneralPage* generalPage;
    CapturePage* capturePage;
    std::unique_ptr<CaptureEdit> captureEdit_;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    QMenu* fileMenu;
    QMenu* openMenu;
    QList<QAction*> dvdsList;
    QAction* imageSeparator_;
    QAction* openImageCommand;
    QAction* separator1;
    QAction* exitCommand;
    QMenu* editMenu;
    QAction* fullScreenMenu;
    QMenu* toolsMenu;
    QAction* optionsMenuCommand;
    QMenu* helpMenu;
    QAction* howToUseMenu;
    QAction* separator3;
    QAction* aboutMenu;
    QAction* checkUpdates;
};

}  // namespace vidora
