#pragma once

#include "settings/SettingsEdit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vidora {

class Program;
class FolderBrowse;

// The options dialog's page of the seven settings: the frames "Language", "Snapshots", "Video"
// and "Miscellaneous", top to bottom. It shows what SettingsEdit loads, applies the snapshot
// controls' enable rule, lets Browse fill the folder, and hands back what it shows.
class GeneralPage : public QWidget {
    Q_OBJECT
public:
    GeneralPage(Program& program, QWidget* parent);

    // The controls show `shown`.
    void fill(const SettingsShown& shown);
    // What the controls show now.
    SettingsShown shown() const;

    void optToFile_Click();
    void optToClipboard_Click();
    void optToDesktop_Click();
    // Asks for the snapshot folder while the whole dialog waits.
    void snapshotsBrowse_Click();

    // The texts of the active language.
    void retranslate();

private:
    void createControls();
    // The snapshot controls follow the selected target.
    void applyEnableRule();

    Program& program_;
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
    FolderBrowse* FolderBrowse1;
};

}  // namespace vidora
