// The Help menu's two entries: the help file of the active language, and the About window.
#include "app/Program.h"
#include "lang/CaptionKeys.h"
#include "lang/LanguageReader.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"
#include "settings/OptionsDialog.h"
#include "shell/AboutForm.h"

#include <QFileInfo>
#include <QPointer>

namespace vidora {

namespace {

// The help file of a language pack: the pack's file name without its last four characters
// (".ini") and ".html", beside the executable. None for a name too short to hold an extension.
QString helpFile(const QString& appDir, const QString& languageFile) {
    if (languageFile.size() < 4) return {};
    return appDir + QLatin1Char('/') + languageFile.left(languageFile.size() - 4) +
           QStringLiteral(".html");
}

}  // namespace

void OptionsDialog::howToUseMenu_Click() {
    // A missing file and a desktop that could not open it are told apart.
    QPointer<OptionsDialog> self(this);
    auto report = [self](const Caption& text) {
        if (!self) return;
        Program& program = self->program_;
        program.platform().messages->show(program.caption(text), program.caption(keys::kErrorTitle),
                                          MessageIcon::Error, MessageButtons::Ok);
    };
    const QString file =
        helpFile(program_.appDir(), packFileName(program_.appSettings.languageFile));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        report(keys::kHelpFileMissing);
        return;
    }
    program_.platform().shellOpen->open(file, ShellWindow::Maximized, [report](bool opened) {
        if (!opened) report(keys::kHelpFileNotOpened);
    });
}

void OptionsDialog::aboutMenu_Click() {
    AboutForm& about = program_.about();
    about.setWindowIcon(windowIcon());
    about.exec();
}

}  // namespace vidora
