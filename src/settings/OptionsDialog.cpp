#include "settings/OptionsDialog.h"

#include "app/MainForm.h"
#include "app/Program.h"

namespace vidora {

OptionsDialog::OptionsDialog(Program& program) : QDialog(nullptr), program_(program) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));

    fileMenu = new QMenu(QStringLiteral("&File"), this);
    openMenu = fileMenu->addMenu(QStringLiteral("&Open DVD"));
    dvdsList.append(openMenu->addAction(QStringLiteral("<No DVD drives were found>")));
    connect(dvdsList.first(), &QAction::triggered, this, [this] { dvdsList_Click(0); });
    imageSeparator_ = openMenu->addSeparator();
    openImageCommand = openMenu->addAction(QStringLiteral("Open disc image..."));
    connect(openImageCommand, &QAction::triggered, this, &OptionsDialog::openImageCommand_Click);
    separator1 = fileMenu->addSeparator();
    exitCommand = fileMenu->addAction(QStringLiteral("E&xit"));
    connect(exitCommand, &QAction::triggered, this, &OptionsDialog::exitCommand_Click);

    editMenu = new QMenu(QStringLiteral("&Edit"), this);
    fullScreenMenu = editMenu->addAction(QStringLiteral("Full Screen"));
    connect(fullScreenMenu, &QAction::triggered, this, &OptionsDialog::fullScreenMenu_Click);

    toolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    optionsMenuCommand = toolsMenu->addAction(QStringLiteral("&Options"));

    helpMenu = new QMenu(QStringLiteral("&Help"), this);
    howToUseMenu = helpMenu->addAction(QStringLiteral("&How to use?"));
    separator3 = helpMenu->addSeparator();
    aboutMenu = helpMenu->addAction(QStringLiteral("&About"));
    checkUpdates = helpMenu->addAction(QStringLiteral("&Check For Updates"));
    checkUpdates->setVisible(false);
}

OptionsDialog::~OptionsDialog() = default;

QAction* OptionsDialog::addDriveItem() {
    auto* item = new QAction(openMenu);
    openMenu->insertAction(imageSeparator_, item);
    const int index = static_cast<int>(dvdsList.size());
    connect(item, &QAction::triggered, this, [this, index] { dvdsList_Click(index); });
    dvdsList.append(item);
    return item;
}

void OptionsDialog::removeDriveItemsFrom(int first) {
    while (dvdsList.size() > first && dvdsList.size() > 1) delete dvdsList.takeLast();
}

void OptionsDialog::exitCommand_Click() {
    int cancel = 0;
    program_.mainForm().Form_Unload(cancel);
    program_.platform().endProcess(0);
}

void OptionsDialog::fullScreenMenu_Click() {
    program_.mainForm().FullScreen();
}

}  // namespace vidora
