#include "settings/OptionsDialog.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "drives/DiscStart.h"
#include "folderbrowse/FolderBrowse.h"
#include "playback/PlaybackState.h"
#include "playback/Transport.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vidora {

OptionsDialog::OptionsDialog(Program& program) : QDialog(nullptr), program_(program) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(english(keys::kOptionsCaption));
    // A fixed dialog: a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    createMenus();
    createControls();
    // The Edit menu works while the transport does.
    const PlaybackState& state = program_.playback();
    editMenu->setEnabled(state.transportEnabled());
    connect(&state, &PlaybackState::transportEnabledChanged, editMenu, &QMenu::setEnabled);
    showDriveItems(program_.discStart().menuCaptions());
    connect(&program_.discStart(), &DiscStart::menuChanged, this, &OptionsDialog::showDriveItems);
    Form_Load();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::createMenus() {
    fileMenu = new QMenu(english(keys::kFileMenu), this);
    openMenu = fileMenu->addMenu(english(keys::kOpenMenu));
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
    checkUpdates->setVisible(false);
}

namespace {

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    return named(new QGroupBox(QLatin1String(caption), parent), name);
}

}  // namespace

// The frames, choices and check boxes below are never translated: they keep these captions.
void OptionsDialog::createControls() {
    languageFrame = named(new QGroupBox(english(keys::kLanguageFrame), this), "languageFrame");
    languageLabel =
        named(new QLabel(english(keys::kSelectLanguage), languageFrame), "languageLabel");
    availableLanguages = named(new QComboBox(languageFrame), "availableLanguages");
    languageLabel->setBuddy(availableLanguages);
    auto* languageLayout = new QFormLayout(languageFrame);
    languageLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    languageLayout->addRow(languageLabel, availableLanguages);

    snapshotsFrame = frame("snapshotsFrame", "Snapshots", this);
    optToFile =
        named(new QRadioButton(QStringLiteral("Save to file:"), snapshotsFrame), "optToFile");
    snapshotPath = named(new QLineEdit(snapshotsFrame), "snapshotPath");
    snapshotPath->setMinimumWidth(260);
    snapshotsBrowse =
        named(new QPushButton(QStringLiteral("&Browse..."), snapshotsFrame), "snapshotsBrowse");
    snapshotsBrowse->setAutoDefault(false);
    optToClipboard = named(new QRadioButton(QStringLiteral("Save to Clipboard."), snapshotsFrame),
                           "optToClipboard");
    optToDesktop = named(new QRadioButton(QStringLiteral("Save as wallpaper:"), snapshotsFrame),
                         "optToDesktop");
    cmbWallpaperType = named(new QComboBox(snapshotsFrame), "cmbWallpaperType");
    cmbWallpaperType->addItems(
        {QStringLiteral("Center"), QStringLiteral("Tile"), QStringLiteral("Stretch")});
    auto* snapshotsLayout = new QGridLayout(snapshotsFrame);
    snapshotsLayout->addWidget(optToFile, 0, 0);
    snapshotsLayout->addWidget(snapshotPath, 0, 1);
    snapshotsLayout->addWidget(snapshotsBrowse, 0, 2);
    snapshotsLayout->addWidget(optToClipboard, 1, 0, 1, 3);
    snapshotsLayout->addWidget(optToDesktop, 2, 0);
    snapshotsLayout->addWidget(cmbWallpaperType, 2, 1, Qt::AlignLeft);
    snapshotsLayout->setColumnStretch(1, 1);

    videoFrame = frame("videoFrame", "Video", this);
    chkOverlay =
        named(new QCheckBox(QStringLiteral("Use hardware acceleration"), videoFrame), "chkOverlay");
    (new QVBoxLayout(videoFrame))->addWidget(chkOverlay);

    miscellaneousFrame = frame("miscellaneousFrame", "Miscellaneous", this);
    chkAutoPlay =
        named(new QCheckBox(QStringLiteral("Auto Play"), miscellaneousFrame), "chkAutoPlay");
    chkScreenSaver =
        named(new QCheckBox(QStringLiteral("Disable screen saver"), miscellaneousFrame),
              "chkScreenSaver");
    auto* miscellaneousLayout = new QVBoxLayout(miscellaneousFrame);
    miscellaneousLayout->addWidget(chkAutoPlay);
    miscellaneousLayout->addWidget(chkScreenSaver);

    OKButton = named(new QPushButton(english(keys::kOk), this), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(english(keys::kCancel), this), "CancelButton");
    CancelButton->setAutoDefault(false);
    // Not shown: it only lends its folder chooser to Browse.
    FolderBrowse1 = named(new FolderBrowse(this), "FolderBrowse1");
    FolderBrowse1->hide();
    FolderBrowse1->setFolderDialog(program_.platform().folderDialog);

    // OK left of Cancel whatever the desktop's button order, as the dialog has always been.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {languageFrame, snapshotsFrame, videoFrame, miscellaneousFrame})
        layout->addWidget(group);
    layout->addLayout(buttons);
    // A fixed dialog that fits its texts in every language.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(optToFile, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToFile_Click();
    });
    connect(optToClipboard, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToClipboard_Click();
    });
    connect(optToDesktop, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToDesktop_Click();
    });
    connect(snapshotsBrowse, &QPushButton::clicked, this, &OptionsDialog::snapshotsBrowse_Click);
    connect(OKButton, &QPushButton::clicked, this, &OptionsDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &OptionsDialog::CancelButton_Click);
}

void OptionsDialog::showDriveItems(const QStringList& captions) {
    while (dvdsList.size() > captions.size()) delete dvdsList.takeLast();
    while (dvdsList.size() < captions.size()) {
        auto* item = new QAction(openMenu);
        openMenu->insertAction(imageSeparator_, item);
        const int index = static_cast<int>(dvdsList.size());
        connect(item, &QAction::triggered, this, [this, index] { dvdsList_Click(index); });
        dvdsList.append(item);
    }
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
    languageFrame->setTitle(text(keys::kLanguageFrame));
    languageLabel->setText(text(keys::kSelectLanguage));
}

void OptionsDialog::reject() {
    CancelButton_Click();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    CancelButton_Click();
}

void OptionsDialog::exitCommand_Click() {
    int cancel = 0;
    program_.mainForm().Form_Unload(cancel);
    program_.platform().endProcess(0);
}

void OptionsDialog::fullScreenMenu_Click() {
    program_.transport().toggleFullScreen();
}

}  // namespace vidora
