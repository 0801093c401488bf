// Pushes the translated captions into the menus and dialogs.
#include "app/MainForm.h"
#include "app/Program.h"
#include "lang/LanguageReader.h"
#include "platform/skinhost/SkinMovie.h"
#include "settings/OptionsDialog.h"
#include "shell/AboutForm.h"
#include "skin/DvdBarForm.h"
#include "skin/SkinVariableNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace vidora {

void MainForm::ApplyLanguage() {
    // Every caption is fetched through the program's lookup, which gives the English text for keys
    // the pack lacks.
    auto text = [this](const Caption& caption) { return program_.caption(caption); };
    OptionsDialog& options = program_.options();
    // The OK and Cancel texts are stored first because the About box and the dialog's buttons copy
    // them below.
    options.okCaption = text(keys::kOk);
    options.cancelCaption = text(keys::kCancel);
    options.fileMenu->setTitle(text(keys::kFileMenu));
    options.openMenu->setTitle(text(keys::kOpenMenu));
    options.exitCommand->setText(text(keys::kExitCommand));
    options.editMenu->setTitle(text(keys::kEditMenu));
    options.toolsMenu->setTitle(text(keys::kToolsMenu));
    options.optionsMenuCommand->setText(text(keys::kOptionsMenuCommand));
    options.helpMenu->setTitle(text(keys::kHelpMenu));
    options.howToUseMenu->setText(text(keys::kHowToUseMenu));
    options.aboutMenu->setText(text(keys::kAboutMenu));
    // Reuses the stored OK caption instead of fetching it again, so both OK buttons show the same
    // text.
    program_.about().cmdOK->setText(options.okCaption);
    options.openImageCommand->setText(text(keys::kOpenDiscImageMenu));
    options.OKButton->setText(options.okCaption);
    options.CancelButton->setText(options.cancelCaption);
    options.setWindowTitle(text(keys::kOptionsCaption));
    options.languageFrame->setTitle(text(keys::kLanguageFrame));
    options.languageLabel->setText(text(keys::kSelectLanguage));
    idleHint->setText(program_.caption(keys::kIdleHint));
    writeTooltips();
    applyQtLanguage();
}

namespace {

// The control bar's buttons by the command they raise, and their tooltips.
struct Tip {
    const char* command;
    Caption caption;
};
// Each command names a skin variable, the tip prefix plus the command, and carries the caption
// written into it.
constexpr std::array<Tip, 22> kTips{{
    {"ID_FS _about", keys::kTipAbout},  {"option", keys::kTipOptions},
    {"ID_FS_mini", keys::kTipMinimize}, {"ID_FS_exit", keys::kTipExit},
    {"rewind", keys::kTipRewind},       {"stop", keys::kTipStop},
    {"play", keys::kTipPlay},           {"pause", keys::kTipPause},
    {"ff", keys::kTipForward},          {"navup", keys::kTipNavUp},
    {"navdown", keys::kTipNavDown},     {"navleft", keys::kTipNavLeft},
    {"navright", keys::kTipNavRight},   {"enter", keys::kTipEnter},
    {"drivers", keys::kTipDrives},      {"open", keys::kTipTray},
    {"snapshot", keys::kTipSnapshot},   {"fullscreen", keys::kTipFullScreen},
    {"vol-", keys::kTipVolumeDown},     {"mute", keys::kTipMute},
    {"vol+", keys::kTipVolumeUp},       {"tracks", keys::kTipTracks},
}};

// The language of Qt's own dialogs and buttons for a pack of the program, by its file name.
QString qtLanguageOf(const QString& languageFile) {
    static const std::array<std::pair<const char*, const char*>, 4> kLanguages{
        {{"english", "en"}, {"german", "de"}, {"french", "fr"}, {"spanish", "es"}}};
    // Only the last suffix is dropped, and the name is lowercased. "/packs/German.lng" gives
    // "german" and so "de", while "German.old.lng" gives "german.old" and matches nothing.
    const QString name = QFileInfo(languageFile).completeBaseName().toLower();
    for (const auto& [pack, code] : kLanguages) {
        if (name == QLatin1String(pack)) return QLatin1String(code);
    }
    // An empty code makes applyQtLanguage install no translator.
    return QString();
}

}  // namespace

void MainForm::writeTooltips() {
    // Without a loaded bar there is no skin to write into. Nothing is kept for later, so the tips
    // appear only when this runs again after loading.
    if (!program_.barLoaded()) return;
    SkinMovie& gui = *program_.bar().gui;
    // For example, the "play" entry sets the tip prefix plus "play" to the translated text of
    // kTipPlay.
    for (const Tip& tip : kTips)
        gui.setVariable(skinvars::kTipPrefix + QLatin1String(tip.command),
                        program_.caption(tip.caption));
}

void MainForm::applyQtLanguage() {
    // Qt's translations of its standard dialogs and buttons, where the system has them.
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
    const QString language = qtLanguageOf(packFileName(program_.appSettings.languageFile));
    // English and unknown packs keep Qt's built-in English texts, and no translator is installed.
    if (language.isEmpty() || language == QLatin1String("en")) return;
    auto translator = std::make_unique<QTranslator>();
    // Looks for qtbase_<code> in Qt's translations folder, for example qtbase_de. If it is
    // missing, the translator is dropped and qtTranslator_ stays empty.
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    // Ownership moves only after installing, and the member keeps the translator alive for as long
    // as it is installed.
    qtTranslator_ = std::move(translator);
}

}  // namespace vidora
