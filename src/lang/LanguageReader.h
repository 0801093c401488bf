#pragma once

#include <QByteArray>
#include <QString>

namespace vidora {

struct AppSettings;

// The language pack lookup and the error log. The pack is Lang/<languageFile> in the program
// folder, read afresh on every lookup.
class LanguageReader {
public:
    LanguageReader(QString appDir, const AppSettings& settings);

    // The translated text of `key`, or `englishDefault` when the pack has no entry for it; an
    // empty text after an internal failure, which is logged.
    QString SetCaptionfromINI(const QString& key, const QString& englishDefault) const;

    // Appends one record to errorlog.txt in the program folder; never fails towards the caller.
    void LogError(const QString& message) const;

private:
    QString appDir_;
    const AppSettings& settings_;
};

// The INI lookup on a pack's bytes: section and key matched without regard to case, the first
// match wins, blanks around the value dropped, one pair of enclosing quotes removed, values cut
// to 499 characters; `defaultValue` when the section or key is missing.
QString lookupIniValue(const QByteArray& content, const QString& section, const QString& key,
                       const QString& defaultValue);

}  // namespace vidora
