#include "settings/SettingsEdit.h"

#include "app/Program.h"
#include "drives/DiscStart.h"
#include "lang/CaptionKeys.h"
#include "lang/LanguageReader.h"
#include "platform/AutoPlay.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"
#include "player/PlayerControl.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "snapshot/SnapshotFolders.h"

#include <QDir>

#include <algorithm>

namespace vidora {

namespace {

const QString kEnglishPack = QStringLiteral("English.ini");
constexpr int kExtensionLength = 4;  // ".ini"

// The file names of the language packs in `langFolder`: regular files named *.ini, in ascending
// order of name, but for names with a line break, which the settings file cannot hold. Empty
// when the folder is missing.
QStringList languagePackFiles(const QString& langFolder) {
    // Case matters: ".ini" added to the display name gives the file back.
    QStringList packs = QDir(langFolder, QStringLiteral("*.ini"), QDir::Name | QDir::IgnoreCase,
                             QDir::Files | QDir::CaseSensitive)
                            .entryList();
    packs.removeIf([](const QString& name) {
        return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
    });
    return packs;
}

// A check box shows a stored state it cannot hold as the program reads it: hardware
// acceleration and Auto Play are on for anything but 0, the screen saver is disabled only by 1.
bool ticked(std::int16_t stored) {
    return stored != 0;
}

// A placement other than tile or stretch is centred.
int placementShown(std::int16_t stored) {
    return stored == 1 || stored == 2 ? stored : 0;
}

// Any target other than a file or the clipboard shows as the wallpaper.
std::int16_t targetShown(std::int16_t stored) {
    return stored == SnapshotTarget::File || stored == SnapshotTarget::Clipboard
               ? stored
               : SnapshotTarget::Wallpaper;
}

// Only a new hardware acceleration state waits for a disc start: the engine takes it when a disc
// opens. Everything else is the program's own and takes effect at once.
bool needsDiscStart(const AppSettings& current, const AppSettings& chosen) {
    return chosen.useOverlay != current.useOverlay;
}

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

SettingsEdit::SettingsEdit(Program& program) : program_(program) {}

SettingsShown SettingsEdit::load() {
    AppSettings& settings = program_.appSettings;
    loaded_ = settings;
    SettingsShown shown;

    const QStringList packs = languagePackFiles(program_.appDir() + QStringLiteral("/Lang"));
    // The pack the setting names, read as the language lookup reads it.
    const QString configured = packFileName(settings.languageFile);
    for (qsizetype i = 0; i < packs.size(); ++i) {
        if (packs.at(i) == configured) shown.language = static_cast<int>(i);
        shown.languages.append(packs.at(i).chopped(kExtensionLength));
    }
    // With no pack at all there is nothing to fall back to: the language stays as it is.
    if (shown.language < 0 && !packs.isEmpty()) {
        settings.languageFile = kEnglishPack;
        shown.language = static_cast<int>(std::max<qsizetype>(packs.indexOf(kEnglishPack), 0));
    }

    if (settings.snapshotPath.isEmpty())
        settings.snapshotPath = defaultSnapshotFolder(*program_.platform().folders);
    shown.snapshotFolder = settings.snapshotPath;
    shown.snapshotTarget = targetShown(settings.snapshotTarget);
    shown.wallpaper = placementShown(settings.wallpaperType);
    shown.overlay = ticked(settings.useOverlay);
    shown.screenSaver = settings.disableScreenSaver == 1;
    shown.autoPlay = ticked(settings.autoPlay);
    shown_ = shown;
    return shown;
}

AppSettings SettingsEdit::chosen(const SettingsShown& shown) const {
    // A control left as the load step showed it keeps the stored value behind it, also one the
    // control could not show.
    const auto state = [](bool now, bool before, std::int16_t stored) {
        return now == before ? stored : std::int16_t(now ? 1 : 0);
    };
    AppSettings chosen;
    // Without any pack the list is empty: the language stays what it was.
    chosen.languageFile = shown.language >= 0 && shown.language < shown.languages.size()
                              ? shown.languages.at(shown.language) + QStringLiteral(".ini")
                              : loaded_.languageFile;
    chosen.snapshotPath = shown.snapshotFolder;
    chosen.useOverlay = state(shown.overlay, shown_.overlay, loaded_.useOverlay);
    chosen.disableScreenSaver =
        state(shown.screenSaver, shown_.screenSaver, loaded_.disableScreenSaver);
    chosen.snapshotTarget = shown.snapshotTarget;
    chosen.wallpaperType =
        shown.wallpaper == shown_.wallpaper ? loaded_.wallpaperType : std::int16_t(shown.wallpaper);
    chosen.autoPlay = state(shown.autoPlay, shown_.autoPlay, loaded_.autoPlay);
    return chosen;
}

QString SettingsEdit::whyNotSaved(const SettingsWriteError& error) const {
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

bool SettingsEdit::save(const SettingsShown& shown) {
    const AppSettings chosenSettings = chosen(shown);
    SettingsStore& store = program_.settingsStore();
    try {
        store.write(chosenSettings);
    } catch (const SettingsWriteError& error) {
        // Nothing was saved: say so and why; the controls keep what the user set.
        program_.platform().messages->show(
            program_.caption(keys::kSettingsNotSaved) + QChar(13) + whyNotSaved(error),
            QStringLiteral("Vidora"), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    saved_ = chosenSettings;
    restartNeeded_ = needsDiscStart(program_.appSettings, saved_);
    // The player options are rebuilt from the settings in memory, still the old ones.
    store.applyPlayerOptions();
    registerAutoPlay(shown.autoPlay);
    return true;
}

void SettingsEdit::takeEffect() {
    // Everything the program does itself follows the new values at once, whatever plays: the
    // next snapshot goes where the dialog said, the screen saver follows at the next tick.
    program_.appSettings = saved_;
    // Only the engine's decoding keeps the values the open disc was started with.
    if (!restartNeeded_ || !program_.player().playing()) return;
    const MessageAnswer answer = program_.platform().messages->show(
        program_.caption(keys::kRestartQuestion), QStringLiteral("Vidora"), MessageIcon::Question,
        MessageButtons::YesNo);
    // A new disc selection rereads the settings file, so the disc restarts with them.
    if (answer == MessageAnswer::Yes)
        program_.discStart().play(program_.drives.currentDrive + QLatin1Char('/'));
}

void SettingsEdit::registerAutoPlay(bool enable) {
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
