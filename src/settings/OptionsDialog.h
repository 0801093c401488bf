#pragma once

#include "settings/AppSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace vidora {

class Program;
class FolderBrowse;
class SettingsWriteError;

// The options dialog, and the owner of the application's menus, which the control bar shows
// as pop-up menus. Creating it runs its load step. OK hides it and it stays loaded; Cancel, the
// close box and Escape unload it (Program::unloadOptions), menus included: the next use makes
// a fresh one.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(Program& program);
    ~OptionsDialog() override;

    // Fills the controls from the settings in memory.
    void Form_Load();
    // Lists the language packs of the Lang folder and selects the configured one.
    void FillLanguageList();

    void optToFile_Click();
    void optToClipboard_Click();
    void optToDesktop_Click();
    void snapshotsBrowse_Click();
    void OKButton_Click();
    void CancelButton_Click();
    // Enters or removes the program as the desktop's handler for DVD movies.
    void RegisterAutoPlay(bool enable);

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

    QGroupBox* languageFrame;
    QLabel* languageLabel;
    QComboBox* availableLanguages;
    QGroupBox* snapshotsFrame;
    QRadioButton* optToFile;
    QLineEdit* snapshotPath;
    QPushButton* snapshotsBrowse;
    QRadioButton* optToClipboard;
    QRadioButton* optToDesktop;
    QComboBox* cmbWallpaperType;
    QGroupBox* videoFrame;
    QCheckBox* chkOverlay;
    QGroupBox* miscellaneousFrame;
    QCheckBox* chkAutoPlay;
    QCheckBox* chkScreenSaver;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    FolderBrowse* FolderBrowse1;

    QMenu* fileMenu;
    QMenu* openMenu;
    QList<QAction*> dvdsList;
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

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The drive items read `captions`: item k stands for drive k of the last listing.
    void showDriveItems(const QStringList& captions);
    void createMenus();
    void createControls();
    // The snapshot controls follow the selected target.
    void applyEnableRule();
    // The seven values the controls show, stored values kept where a control could not
    // show them and the user left it alone.
    AppSettings collect() const;
    // The second line of the message when OK could not save: the reason, in the user's language.
    QString whyNotSaved(const SettingsWriteError& error) const;

    Program& program_;
    QAction* imageSeparator_;
    // What the load step found and showed, for the values the controls cannot hold.
    AppSettings loaded_;
    bool overlayShown_ = false;
    bool screenSaverShown_ = false;
    bool autoPlayShown_ = false;
    int wallpaperShown_ = 0;
};

}  // namespace vidora
