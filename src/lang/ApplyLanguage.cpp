// Pushes the translated captions into the menus and dialogs.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/skinhost/SkinMovie.h"
#include "settings/OptionsDialog.h"
#include "shell/AboutForm.h"
#include "skin/DvdBarForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace vidora {

void MainForm::ApplyLanguage() {
    auto text = [this](const char* key, const char* english) {
        return program_.caption(QLatin1String(key), QLatin1String(english));
    };
    OptionsDialog& options = program_.options();
    options.okCaption = text("03", "&OK");
    options.cancelCaption = text("04", "&Cancel");
    options.fileMenu->setTitle(text("10", "&File"));
    options.openMenu->setTitle(text("11", "&Open"));
    options.exitCommand->setText(text("12", "E&xit"));
    options.editMenu->setTitle(text("20", "&Edit"));
    options.toolsMenu->setTitle(text("30", "&Tools"));
    options.optionsMenuCommand->setText(text("31", "&Options"));
    options.helpMenu->setTitle(text("40", "&Help"));
    options.howToUseMenu->setText(text("41", "&How To Use?"));
    options.aboutMenu->setText(text("43", "&About"));
    program_.about().cmdOK->setText(options.okCaption);
    options.openImageCommand->setText(text("060", "Open disc image..."));
    options.OKButton->setText(options.okCaption);
    options.CancelButton->setText(options.cancelCaption);
    options.setWindowTitle(text("70", "Options"));
    options.languageFrame->setTitle(text("71", "Language"));
    options.languageLabel->setText(text("72", "Select Language:"));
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
    const QString name = QFileInfo(languageFile).completeBaseName().toLower();
    for (const auto& [pack, code] : kLanguages) {
        if (name == QLatin1String(pack)) return QLatin1String(code);
    }
    return QString();
}

}  // namespace

void MainForm::writeTooltips() {
    if (!program_.barLoaded()) return;
    SkinMovie& gui = *program_.bar().gui;
    for (const Tip& tip : kTips)
        gui.setVariable(QStringLiteral("_level0.tips.") + QLatin1String(tip.command),
                        program_.caption(tip.caption));
}

void MainForm::applyQtLanguage() {
    // Qt's translations of its standard dialogs and buttons, where the system has them.
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
    const QString language = qtLanguageOf(program_.appSettings.languageFile);
    if (language.isEmpty() || language == QLatin1String("en")) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    qtTranslator_ = std::move(translator);
}

}  // namespace vidora
