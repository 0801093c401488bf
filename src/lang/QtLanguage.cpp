/*
 * Maps the pack's file name to a Qt language code and installs Qt's base translations for it. At
 * most one translator is installed at a time, and it is removed when replaced or destroyed.
 */
#include "lang/QtLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <utility>

namespace vidora {

namespace {

// The language of Qt's own dialogs and buttons for a pack of the program, by its file name.
QString qtLanguageOf(const QString& languageFile) {
    static const std::array<std::pair<const char*, const char*>, 4> kLanguages{
        {{"english", "en"}, {"german", "de"}, {"french", "fr"}, {"spanish", "es"}}};
    // Only the name before the last dot counts, lower-cased: "German.ini" gives "german" and so
    // "de".
    const QString name = QFileInfo(languageFile).completeBaseName().toLower();
    for (const auto& [pack, code] : kLanguages) {
        if (name == QLatin1String(pack)) return QLatin1String(code);
    }
    return QString();
}

}  // namespace

QtLanguage::QtLanguage() = default;

QtLanguage::~QtLanguage() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtLanguage::apply(const QString& languageFile) {
    // The translator is removed before the reset, so the application never keeps a pointer to a
    // deleted translator.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    const QString language = qtLanguageOf(languageFile);
    if (language.isEmpty() || language == QLatin1String("en")) return;
    auto translator = std::make_unique<QTranslator>();
    // When loading fails, the unique_ptr deletes the translator uninstalled and translator_ stays
    // empty.
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

}  // namespace vidora
