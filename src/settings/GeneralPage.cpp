/*
 * Builds the general page of the options dialog: four group boxes stacked top to bottom, each
 * control named through `named` so it can be found by name. `fill` copies a SettingsShown into the
 * controls and `shown` reads them back into a fresh one, mapping the three radio buttons to a
 * SnapshotTarget both ways. Radio toggles and `fill` both end in `applyEnableRule`, which keeps
 * the path field and Browse live only for a file target and the wallpaper list only for the
 * wallpaper target. Browse asks a hidden FolderBrowse for the folder while the whole window is
 * disabled. `retranslate` changes only the language frame's two texts.
 */
#include "settings/GeneralPage.h"

#include "app/Program.h"
#include "folderbrowse/FolderBrowse.h"
#include "lang/CaptionKeys.h"
#include "settings/NamedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vidora {

namespace {

// The caption is taken as Latin-1 text and is kept as given; only the language frame gets its
// caption from a caption key.
QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    return named(new QGroupBox(QLatin1String(caption), parent), name);
}

}  // namespace

GeneralPage::GeneralPage(Program& program, QWidget* parent) : QWidget(parent), program_(program) {
    setObjectName(QStringLiteral("generalPage"));
    createControls();
}

// The frames, choices and check boxes below are never translated: they keep these captions.
void GeneralPage::createControls() {
    // These two texts start in English and are the only ones `retranslate` replaces later.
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
    // With auto-default off, Enter pressed while Browse has focus goes to the dialog's default
    // button rather than opening the chooser.
    snapshotsBrowse->setAutoDefault(false);
    optToClipboard = named(new QRadioButton(QStringLiteral("Save to Clipboard."), snapshotsFrame),
                           "optToClipboard");
    optToDesktop = named(new QRadioButton(QStringLiteral("Save as wallpaper:"), snapshotsFrame),
                         "optToDesktop");
    cmbWallpaperType = named(new QComboBox(snapshotsFrame), "cmbWallpaperType");
    // The item order is the index that `fill` and `shown` exchange as `wallpaper`: 0 Center, 1
    // Tile, 2 Stretch.
    cmbWallpaperType->addItems(
        {QStringLiteral("Center"), QStringLiteral("Tile"), QStringLiteral("Stretch")});
    auto* snapshotsLayout = new QGridLayout(snapshotsFrame);
    snapshotsLayout->addWidget(optToFile, 0, 0);
    snapshotsLayout->addWidget(snapshotPath, 0, 1);
    snapshotsLayout->addWidget(snapshotsBrowse, 0, 2);
    // The clipboard choice has no field beside it, so it spans all three columns.
    snapshotsLayout->addWidget(optToClipboard, 1, 0, 1, 3);
    snapshotsLayout->addWidget(optToDesktop, 2, 0);
    // Left alignment keeps the list at its own width instead of stretching across column 1.
    snapshotsLayout->addWidget(cmbWallpaperType, 2, 1, Qt::AlignLeft);
    // Only column 1, the path field, takes extra width when the frame widens.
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

    // Not shown: it only lends its folder chooser to Browse.
    FolderBrowse1 = named(new FolderBrowse(this), "FolderBrowse1");
    // The chooser opens the platform's folder dialog; the page itself never shows this widget.
    FolderBrowse1->hide();
    FolderBrowse1->setFolderDialog(program_.platform().folderDialog);

    // The page adds no margin of its own: the dialog's frames it holds sit where the dialog's
    // own would.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* group : {languageFrame, snapshotsFrame, videoFrame, miscellaneousFrame})
        layout->addWidget(group);

    // Switching targets toggles two buttons, one off and one on; reacting only to the one turning
    // on runs the rule once per change.
    connect(optToFile, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToFile_Click();
    });
    connect(optToClipboard, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToClipboard_Click();
    });
    connect(optToDesktop, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optToDesktop_Click();
    });
    connect(snapshotsBrowse, &QPushButton::clicked, this, &GeneralPage::snapshotsBrowse_Click);
}

void GeneralPage::fill(const SettingsShown& shown) {
    // Clearing first keeps a second `fill` from appending the languages twice.
    availableLanguages->clear();
    availableLanguages->addItems(shown.languages);
    availableLanguages->setCurrentIndex(shown.language);
    snapshotPath->setText(shown.snapshotFolder);
    chkOverlay->setChecked(shown.overlay);
    chkScreenSaver->setChecked(shown.screenSaver);
    chkAutoPlay->setChecked(shown.autoPlay);
    cmbWallpaperType->setCurrentIndex(shown.wallpaper);
    // Any target other than a file or the clipboard shows as the wallpaper.
    QRadioButton* target = shown.snapshotTarget == SnapshotTarget::File        ? optToFile
                           : shown.snapshotTarget == SnapshotTarget::Clipboard ? optToClipboard
                                                                               : optToDesktop;
    // Checking a button already checked emits no toggle, so the rule below is run directly as
    // well.
    target->setChecked(true);
    applyEnableRule();
}

SettingsShown GeneralPage::shown() const {
    SettingsShown shown;
    // The list goes back with the answer, so `shown().languages` matches what `fill` received.
    for (int i = 0; i < availableLanguages->count(); ++i)
        shown.languages.append(availableLanguages->itemText(i));
    shown.language = availableLanguages->currentIndex();
    shown.snapshotFolder = snapshotPath->text();
    // With no button checked, as before any `fill`, this reads as Wallpaper.
    shown.snapshotTarget = optToFile->isChecked()        ? SnapshotTarget::File
                           : optToClipboard->isChecked() ? SnapshotTarget::Clipboard
                                                         : SnapshotTarget::Wallpaper;
    shown.wallpaper = cmbWallpaperType->currentIndex();
    shown.overlay = chkOverlay->isChecked();
    shown.screenSaver = chkScreenSaver->isChecked();
    shown.autoPlay = chkAutoPlay->isChecked();
    return shown;
}

void GeneralPage::optToFile_Click() {
    applyEnableRule();
}

void GeneralPage::optToClipboard_Click() {
    applyEnableRule();
}

void GeneralPage::optToDesktop_Click() {
    applyEnableRule();
}

void GeneralPage::applyEnableRule() {
    // Example: with Clipboard checked, the path, Browse and the wallpaper list are all disabled.
    const bool toFile = optToFile->isChecked();
    snapshotPath->setEnabled(toFile);
    snapshotsBrowse->setEnabled(toFile);
    cmbWallpaperType->setEnabled(optToDesktop->isChecked());
}

void GeneralPage::snapshotsBrowse_Click() {
    // The whole dialog waits for the chooser, and comes back whatever happened in it.
    struct Reenable {
        GeneralPage* page;
        ~Reenable() {
            page->window()->setEnabled(true);
            page->window()->activateWindow();
            page->snapshotsBrowse->setFocus();
        }
    };
    // The guard is built after disabling, so its destructor re-enables the window on every way out
    // of this method, including an exception from Browse.
    window()->setEnabled(false);
    const Reenable reenable{this};
    // A cancelled chooser returns false and the path keeps its text.
    if (FolderBrowse1->Browse()) snapshotPath->setText(FolderBrowse1->FullName());
}

void GeneralPage::retranslate() {
    // Only the language frame's title and its label follow the active language.
    languageFrame->setTitle(program_.caption(keys::kLanguageFrame));
    languageLabel->setText(program_.caption(keys::kSelectLanguage));
}

}  // namespace vidora
