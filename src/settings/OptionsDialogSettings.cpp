// The options dialog's work on the settings: filling the controls, the snapshot controls'
// enable rule, Browse, OK and Cancel.
#include "app/Program.h"
#include "drives/DiscStart.h"
#include "folderbrowse/FolderBrowse.h"
#include "lang/LanguageReader.h"
#include "platform/AutoPlay.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "platform/UserFolders.h"
#include "player/PlayerControl.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsRules.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "snapshot/SnapshotFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace vidora {

namespace {
const QString kEnglishPack = QStringLiteral("English.ini");
constexpr int kExtensionLength = 4;  // ".ini"

// The folder of `file` (a path as the file system names it) as a message can show it: bytes
// that are no UTF-8 and control characters become U+FFFD.
QString folderForDisplay(const QByteArray& file) {
    QString folder = QString::fromUtf8(file.left(file.lastIndexOf('/')));
    for (QChar& c : folder) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QChar::ReplacementCharacter;
    }
    return folder;
}
}  // namespace

void OptionsDialog::Form_Load() {
    loaded_ = program_.appSettings;
    FillLanguageList();
    AppSettings& settings = program_.appSettings;
    if (settings.snapshotPath.isEmpty()) {
        settings.snapshotPath = defaultSnapshotFolder(*program_.platform().folders);
    }
    snapshotPath->setText(settings.snapshotPath);
    overlayShown_ = overlayShownTicked(settings.useOverlay);
    screenSaverShown_ = screenSaverShownTicked(settings.disableScreenSaver);
    autoPlayShown_ = autoPlayShownTicked(settings.autoPlay);
    wallpaperShown_ = wallpaperShownIndex(settings.wallpaperType);
    chkOverlay->setChecked(overlayShown_);
    chkScreenSaver->setChecked(screenSaverShown_);
    chkAutoPlay->setChecked(autoPlayShown_);
    cmbWallpaperType->setCurrentIndex(wallpaperShown_);
    // Any target other than a file or the clipboard shows as the wallpaper.
    QRadioButton* target = settings.snapshotTarget == SnapshotTarget::File        ? optToFile
                           : settings.snapshotTarget == SnapshotTarget::Clipboard ? optToClipboard
                                                                                  : optToDesktop;
    target->setChecked(true);
    applyEnableRule();
}

void OptionsDialog::FillLanguageList() {
    const QStringList packs = languagePackFiles(program_.appDir() + QStringLiteral("/Lang"));
    QString& languageFile = program_.appSettings.languageFile;
    availableLanguages->clear();
    qsizetype marked = -1;
    // The pack the setting names, read as the language lookup reads it.
    const QString configured = packFileName(languageFile);
    for (qsizetype i = 0; i < packs.size(); ++i) {
        if (packs.at(i) == configured) marked = i;
        availableLanguages->addItem(packs.at(i).chopped(kExtensionLength));
    }
    // With no pack at all there is nothing to fall back to: the language stays as it is.
    if (marked < 0 && !packs.isEmpty()) {
        languageFile = kEnglishPack;
        marked = packs.indexOf(kEnglishPack);
        if (marked < 0) marked = 0;
    }
    availableLanguages->setCurrentIndex(static_cast<int>(marked));
}

void OptionsDialog::optToFile_Click() {
    applyEnableRule();
}

void OptionsDialog::optToClipboard_Click() {
    applyEnableRule();
}

void OptionsDialog::optToDesktop_Click() {
    applyEnableRule();
}

void OptionsDialog::applyEnableRule() {
    const bool toFile = optToFile->isChecked();
    snapshotPath->setEnabled(toFile);
    snapshotsBrowse->setEnabled(toFile);
    cmbWallpaperType->setEnabled(optToDesktop->isChecked());
}

void OptionsDialog::snapshotsBrowse_Click() {
    // The whole dialog waits for the chooser, and comes back whatever happened in it.
    struct Reenable {
        OptionsDialog* dialog;
        ~Reenable() {
            dialog->setEnabled(true);
            dialog->activateWindow();
            dialog->snapshotsBrowse->setFocus();
        }
    };
    setEnabled(false);
    const Reenable reenable{this};
    if (FolderBrowse1->Browse()) snapshotPath->setText(FolderBrowse1->FullName());
}

AppSettings OptionsDialog::collect() const {
    // A control left as the load step showed it keeps the stored value behind it, also one the
    // control could not show.
    const auto state = [](const QCheckBox* box, bool shown, std::int16_t stored) {
        return box->isChecked() == shown ? stored : std::int16_t(box->isChecked() ? 1 : 0);
    };
    AppSettings chosen;
    // Without any pack the list is empty: the language stays what it was.
    chosen.languageFile = availableLanguages->currentIndex() < 0
                              ? loaded_.languageFile
                              : availableLanguages->currentText() + QStringLiteral(".ini");
    chosen.snapshotPath = snapshotPath->text();
    chosen.useOverlay = state(chkOverlay, overlayShown_, loaded_.useOverlay);
    chosen.disableScreenSaver =
        state(chkScreenSaver, screenSaverShown_, loaded_.disableScreenSaver);
    chosen.snapshotTarget = optToFile->isChecked()        ? SnapshotTarget::File
                            : optToClipboard->isChecked() ? SnapshotTarget::Clipboard
                                                          : SnapshotTarget::Wallpaper;
    chosen.wallpaperType = cmbWallpaperType->currentIndex() == wallpaperShown_
                               ? loaded_.wallpaperType
                               : std::int16_t(cmbWallpaperType->currentIndex());
    chosen.autoPlay = state(chkAutoPlay, autoPlayShown_, loaded_.autoPlay);
    return chosen;
}

QString OptionsDialog::whyNotSaved(const SettingsWriteError& error) const {
    switch (error.reason()) {
        case SettingsWriteError::Reason::LineBreakInSnapshotFolder:
            return program_.caption(keys::kSnapshotFolderLineBreak);
        case SettingsWriteError::Reason::LineBreakInLanguage:
            // The list offers no pack whose name holds one (languagePackFiles).
            return QString::fromStdString(error.what());
        case SettingsWriteError::Reason::FileNotWritten:
            break;
    }
    return program_.caption(keys::kFileNotWritten)
        .arg(QDir::toNativeSeparators(error.file()), error.cause());
}

void OptionsDialog::OKButton_Click() {
    const AppSettings chosen = collect();
    AppSettings& settings = program_.appSettings;
    const bool restart = restartNeeded(settings, chosen);
    SettingsStore& store = program_.settingsStore();
    try {
        store.write(chosen);
    } catch (const SettingsWriteError& error) {
        // Nothing was saved: say so and why, and leave the dialog open, its values as the user
        // set them.
        program_.platform().messages->show(
            program_.caption(keys::kSettingsNotSaved) + QChar(13) + whyNotSaved(error),
            QStringLiteral("Vidora"), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    // The player options are rebuilt from the settings in memory, still the old ones.
    store.applyPlayerOptions();
    RegisterAutoPlay(chkAutoPlay->isChecked());
    setResult(QDialog::Accepted);
    hide();
    // Everything the program does itself follows the new values at once, whatever plays: the
    // next snapshot goes where the dialog said, the screen saver follows at the next tick.
    settings = chosen;
    // Only the engine's decoding keeps the values the open disc was started with.
    if (restart && program_.player().playing()) {
        const MessageAnswer answer = program_.platform().messages->show(
            program_.caption(keys::kRestartQuestion), QStringLiteral("Vidora"),
            MessageIcon::Question, MessageButtons::YesNo);
        // A new disc selection rereads the settings file, so the disc restarts with them.
        if (answer == MessageAnswer::Yes)
            program_.discStart().play(program_.drives.currentDrive + QLatin1Char('/'));
    }
}

void OptionsDialog::CancelButton_Click() {
    setResult(QDialog::Rejected);
    program_.unloadOptions();
}

void OptionsDialog::RegisterAutoPlay(bool enable) {
    const Platform& platform = program_.platform();
    AutoPlay* autoPlay = platform.autoPlay;
    if (!autoPlay) return;
    if (!enable) {
        autoPlay->remove();
        return;
    }
    if (autoPlay->install(platform.executable)) return;
    // Nothing was written: the desktop could not start the program from where it is.
    platform.messages->show(
        program_.caption(keys::kAutoPlayFolderRefused).arg(folderForDisplay(platform.executable)),
        program_.caption(keys::kWarningTitle), MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace vidora
