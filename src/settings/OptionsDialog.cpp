/*
 * Builds the options dialog: it owns the named menus that others pop up, a tab widget with the
 * general and capture pages, and OK and Cancel. The constructor creates the menus before the
 * controls, ties the Edit menu to the transport's enabled state and the drive items to DiscStart's
 * captions, then fills both pages. OK saves the capture page through CaptureEdit, then the general
 * page through SettingsEdit, and only if both succeed hides the dialog and lets the settings take
 * effect. Cancel, the close box and Escape all end in `CancelButton_Click`, which asks the program
 * to unload the dialog.
 */
#include "settings/OptionsDialog.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "capture/CaptureEdit.h"
#include "drives/DiscStart.h"
#include "lang/CaptionKeys.h"
#include "playback/PlaybackState.h"
#include "playback/Transport.h"
#include "settings/CapturePage.h"
#include "settings/GeneralPage.h"
#include "settings/SettingsEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace vidora {

// No parent: the dialog is a top-level window of its own.
OptionsDialog::OptionsDialog(Program& program) : QDialog(nullptr), program_(program) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(english(keys::kOptionsCaption));
    // A fixed dialog: a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The menus come first: the Edit menu and the separator that `showDriveItems` inserts before
    // must exist below.
    createMenus();
    createControls();
    // The Edit menu works while the transport does.
    const PlaybackState& state = program_.playback();
    editMenu->setEnabled(state.transportEnabled());
    // The connection's receiver is the menu, so it ends when the menu is deleted.
    connect(&state, &PlaybackState::transportEnabledChanged, editMenu, &QMenu::setEnabled);
    showDriveItems(program_.discStart().menuCaptions());
    connect(&program_.discStart(), &DiscStart::menuChanged, this, &OptionsDialog::showDriveItems);
    Form_Load();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::createMenus() {
    fileMenu = new QMenu(english(keys::kFileMenu), this);
    openMenu = fileMenu->addMenu(english(keys::kOpenMenu));
    // Drive items are inserted before this separator, so they sit above it in drive order, with
    // the image command below.
    imageSeparator_ = openMenu->addSeparator();
    openImageCommand = openMenu->addAction(english(keys::kOpenDiscImageMenu));
    connect(openImageCommand, &QAction::triggered, this, &OptionsDialog::openImageCommand_Click);
    separator1 = fileMenu->addSeparator();
    exitCommand = fileMenu->addAction(english(keys::kExitCommand));
    connect(exitCommand, &QAction::triggered, this, &OptionsDialog::exitCommand_Click);

    editMenu = new QMenu(english(keys::kEditMenu), this);
    fullScreenMenu = editMenu->addAction(QStringLiteral("Full Screen"));  // never translated
    connect(fullScreenMenu, &QAction::triggered, this, &OptionsDialog::fullScreenMenu_Click);

    toolsMenu = new QMenu(english(keys::kToolsMenu), this);
    optionsMenuCommand = toolsMenu->addAction(english(keys::kOptionsMenuCommand));

    helpMenu = new QMenu(english(keys::kHelpMenu), this);
    howToUseMenu = helpMenu->addAction(english(keys::kHowToUseMenu));
    separator3 = helpMenu->addSeparator();
    aboutMenu = helpMenu->addAction(english(keys::kAboutMenu));
    connect(howToUseMenu, &QAction::triggered, this, &OptionsDialog::howToUseMenu_Click);
    connect(aboutMenu, &QAction::triggered, this, &OptionsDialog::aboutMenu_Click);
    checkUpdates = helpMenu->addAction(QStringLiteral("&Check For Updates"));  // never translated
    // Hidden and connected to nothing; it exists only as a named action.
    checkUpdates->setVisible(false);

    // Found by their names, as the dialog's controls are.
    const std::pair<QObject*, const char*> names[] = {
        {fileMenu, "fileMenu"},
        {openMenu, "openMenu"},
        {openImageCommand, "openImageCommand"},
        {separator1, "separator1"},
        {exitCommand, "exitCommand"},
        {editMenu, "editMenu"},
        {fullScreenMenu, "fullScreenMenu"},
        {toolsMenu, "toolsMenu"},
        {optionsMenuCommand, "optionsMenuCommand"},
        {helpMenu, "helpMenu"},
        {howToUseMenu, "howToUseMenu"},
        {separator3, "separator3"},
        {aboutMenu, "aboutMenu"},
        {checkUpdates, "checkUpdates"},
    };
    for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));
}

void OptionsDialog::createControls() {
    optionPages = new QTabWidget(this);
    optionPages->setObjectName(QStringLiteral("optionPages"));
    generalPage = new GeneralPage(program_, optionPages);
    // The page's example callback keeps a raw pointer to this edit, so the edit is made first; the
    // dialog's unique_ptr keeps it alive as long as the dialog.
    captureEdit_ = std::make_unique<CaptureEdit>(program_);
    capturePage = new CapturePage(
        program_,
        [edit = captureEdit_.get()](const CaptureSettings& shown) {
            return edit->exampleName(shown);
        },
        optionPages);
    // Tab 0 is the general page and tab 1 the capture page; `retranslate` relies on these indices.
    optionPages->addTab(generalPage, english(keys::kGeneralPage));
    optionPages->addTab(capturePage, english(keys::kCapturePage));
    OKButton = new QPushButton(english(keys::kOk), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As default button, OK is what Enter presses.
    OKButton->setDefault(true);
    CancelButton = new QPushButton(english(keys::kCancel), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    // OK left of Cancel whatever the desktop's button order, as the dialog has always been.
    auto* buttons = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionPages);
    layout->addLayout(buttons);
    // A fixed dialog that fits its texts in every language.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &OptionsDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &OptionsDialog::CancelButton_Click);
}

void OptionsDialog::Form_Load() {
    generalPage->fill(program_.settingsEdit().load());
    capturePage->fill(captureEdit_->load());
}

void OptionsDialog::OKButton_Click() {
    SettingsEdit& edit = program_.settingsEdit();
    // A file that could not be written leaves the dialog open as the user set it.
    if (!captureEdit_->save(capturePage->shown())) return;
    if (!edit.save(generalPage->shown())) return;
    // The result is set before hiding; the new settings take effect only once the dialog is out of
    // sight.
    setResult(QDialog::Accepted);
    hide();
    edit.takeEffect();
}

void OptionsDialog::CancelButton_Click() {
    setResult(QDialog::Rejected);
    program_.unloadOptions();
}

void OptionsDialog::showDriveItems(const QStringList& captions) {
    while (dvdsList.size() > captions.size()) delete dvdsList.takeLast();
    while (dvdsList.size() < captions.size()) {
        // One name for all, in the order of the drives.
        auto* item = new QAction(openMenu);
        item->setObjectName(QStringLiteral("dvdsList"));
        openMenu->insertAction(imageSeparator_, item);
        const int index = static_cast<int>(dvdsList.size());
        connect(item, &QAction::triggered, this, [this, index] { dvdsList_Click(index); });
        dvdsList.append(item);
    }
    // Kept items get their texts anew too, since a drive's caption may have changed.
    for (qsizetype i = 0; i < captions.size(); ++i) dvdsList.at(i)->setText(captions.at(i));
}

void OptionsDialog::fileMenu_Click() {
    program_.discStart().listDrives();
}

void OptionsDialog::dvdsList_Click(int index) {
    program_.discStart().choose(index);
}

void OptionsDialog::openImageCommand_Click() {
    program_.discStart().openImage();
}

void OptionsDialog::ShowDriveMenu(const QPoint& at) {
    // The drives are listed again just before the menu opens.
    fileMenu_Click();
    openMenu->exec(at);
}

void OptionsDialog::ShowHelpMenu(const QPoint& at) {
    helpMenu->exec(at);
}

void OptionsDialog::retranslate() {
    auto text = [this](const Caption& caption) { return program_.caption(caption); };
    fileMenu->setTitle(text(keys::kFileMenu));
    openMenu->setTitle(text(keys::kOpenMenu));
    exitCommand->setText(text(keys::kExitCommand));
    editMenu->setTitle(text(keys::kEditMenu));
    toolsMenu->setTitle(text(keys::kToolsMenu));
    optionsMenuCommand->setText(text(keys::kOptionsMenuCommand));
    helpMenu->setTitle(text(keys::kHelpMenu));
    howToUseMenu->setText(text(keys::kHowToUseMenu));
    aboutMenu->setText(text(keys::kAboutMenu));
    openImageCommand->setText(text(keys::kOpenDiscImageMenu));
    OKButton->setText(text(keys::kOk));
    CancelButton->setText(text(keys::kCancel));
    setWindowTitle(text(keys::kOptionsCaption));
    // Tab texts go by the order the tabs were added in.
    optionPages->setTabText(0, text(keys::kGeneralPage));
    optionPages->setTabText(1, text(keys::kCapturePage));
    generalPage->retranslate();
    capturePage->retranslate();
}

void OptionsDialog::reject() {
    // Escape takes the Cancel path instead of only closing, so the dialog is unloaded.
    CancelButton_Click();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    // The close is allowed, and then handled exactly as Cancel.
    event->accept();
    CancelButton_Click();
}

void OptionsDialog::exitCommand_Click() {
    // `Form_Unload` takes a cancel flag by reference; the process ends with code 0 whatever it
    // sets.
    int cancel = 0;
    program_.mainForm().Form_Unload(cancel);
    program_.platform().endProcess(0);
}

void OptionsDialog::fullScreenMenu_Click() {
    program_.transport().toggleFullScreen();
}

}  // namespace vidora
