#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

class LanguageReader;

// The arguments answered with a text and no window: `--version` and `--help` as the first
// argument. Every other command line is a disc to play.
enum class InfoRequest { None, Version, Help };
InfoRequest infoRequest(const QStringList& arguments);

// "Vidora 1.0.0" and a line end.
QString versionText();

// The short usage text of `vidora --help`, in the active language.
QString usageText(const LanguageReader& language);

// The answer to `request`: the usage text follows the language pack named by the settings file
// in `settingsDir`, English without one. Reads only; a missing or broken settings file is left
// for the next real start to replace.
QString infoText(InfoRequest request, const QString& appDir, const QString& settingsDir);

}  // namespace vidora
