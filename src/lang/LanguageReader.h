#pragma once

#include "lang/CaptionKeys.h"
#include "lang/IniLookup.h"

#include <QString>

namespace vidora {

struct AppSettings;

// The file name of the pack that the language setting names, inside Lang: the setting without
// the blanks and tabs after it, which were never part of a pack's name. Everything that turns the
// setting into a pack (the lookup, the options dialog, Qt's own translations) goes through here.
QString packFileName(const QString& languageFile);

// The language pack lookup and the error log. The pack is Lang/<languageFile> in the program
// folder, read afresh on every lookup; errorlog.txt lives in the settings folder (`logDir`),
// which is the program folder unless named.
class LanguageReader {
public:
    LanguageReader(QString appDir, const AppSettings& settings, QString logDir = {});

    // The translated text of `key`, or `englishDefault` when the pack (or its section, or the
    // key) is missing; blanks at either end removed. A pack that cannot be used (not a regular
    // file, unreadable, over 8 MB) is no pack: `englishDefault`, and one error log record for
    // it. An empty text after any other internal failure, which is logged.
    QString SetCaptionfromINI(const QString& key, const QString& englishDefault) const;
    QString SetCaptionfromINI(const Caption& caption) const;

    // Appends one record to errorlog.txt; never fails towards the caller.
    void LogError(const QString& message) const noexcept;

private:
    void logUnusablePack(const QString& path, const QString& cause, int number) const;

    QString appDir_;
    QString logDir_;
    const AppSettings& settings_;
    mutable QString lastUnusablePack_;
};

}  // namespace vidora
