// Pushes the translated captions into the menus and dialogs.
#include "app/MainForm.h"
#include "app/Program.h"
#include "settings/OptionsDialog.h"
#include "shell/AboutForm.h"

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
}

}  // namespace vidora
