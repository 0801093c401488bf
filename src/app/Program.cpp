#include "app/Program.h"

#include "app/MainForm.h"
#include "settings/OptionsDialog.h"
#include "shell/AboutForm.h"
#include "skin/DvdBarForm.h"

namespace vidora {

Program::Program(Platform platform)
    : platform_(std::move(platform)),
      language_(platform_.appDir, appSettings, platform_.settingsDir) {}

Program::~Program() {
    // The windows go before the state they refer to.
    about_.reset();
    options_.reset();
    for (const QPointer<OptionsDialog>& unloaded : unloadedOptions_) delete unloaded.data();
    bar_.reset();
    mainForm_.reset();
}

bool Program::start(const QString& commandLine) {
    mainForm_ = std::make_unique<MainForm>(*this);
    if (!mainForm_->Form_Load(commandLine)) return false;
    mainForm_->show();
    return true;
}

dvdBarForm& Program::bar() {
    if (!bar_) {
        bar_ = std::make_unique<dvdBarForm>(*this);
        bar_->Form_Load();
    }
    return *bar_;
}

OptionsDialog& Program::options() {
    if (!options_) options_ = std::make_unique<OptionsDialog>(*this);
    return *options_;
}

void Program::unloadOptions() {
    if (!options_) return;
    OptionsDialog* dialog = options_.release();
    unloadedOptions_.removeAll(nullptr);
    unloadedOptions_.append(dialog);
    dialog->hide();
    dialog->deleteLater();
}

AboutForm& Program::about() {
    if (!about_) about_ = std::make_unique<AboutForm>(*this);
    return *about_;
}

void Program::unloadAbout() {
    if (!about_) return;
    // Hiding ends the window's modal loop if it runs one; the window goes once that loop has
    // returned, as its own button may be what unloads it.
    AboutForm* form = about_.release();
    form->hide();
    form->deleteLater();
}

}  // namespace vidora
