#pragma once

#include <QAction>
#include <QDialog>
#include <QList>
#include <QMenu>

namespace vidora {

class Program;

// The options dialog, and the owner of the application's menus, which the control bar shows
// as pop-up menus.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(Program& program);
    ~OptionsDialog() override;

    // Rebuilds the drive items of the drive menu from a fresh enumeration.
    void fileMenu_Click();
    // Chooses the drive of item `index` and starts its disc.
    void dvdsList_Click(int index);
    void exitCommand_Click();
    void fullScreenMenu_Click();
    // Asks for a disc image or a DVD-Video folder and plays it like a disc.
    void openImageCommand_Click();

    // The drive items: item k stands for drive k of the last enumeration. Item 0 always exists.
    QAction* addDriveItem();
    void removeDriveItemsFrom(int first);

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

    // The translated captions of the OK and Cancel buttons.
    QString okCaption;
    QString cancelCaption;

private:
    Program& program_;
    QAction* imageSeparator_;
};

}  // namespace vidora
