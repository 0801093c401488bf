#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace vidora {

// Qt's own translations of its standard dialogs and buttons, in the language of the program's
// pack where the system has them (English, German, French, Spanish by the pack's file name).
class QtLanguage {
public:
    QtLanguage();
    ~QtLanguage();
    QtLanguage(const QtLanguage&) = delete;
    QtLanguage& operator=(const QtLanguage&) = delete;

    // Installs the translations for the pack `languageFile`, replacing those installed before.
    void apply(const QString& languageFile);

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace vidora
