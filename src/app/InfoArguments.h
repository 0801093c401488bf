#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

class LanguageReader;

// The arguments answered with a text and no window, by the first argument: `--version`,
// `--help`, and any other that begins with "-" (an option the program does not know, answered
// with an error). Every other command line is a disc to play.
enum class InfoRequest { None, Version, Help, UnknownOption };
InfoRequest infoRequest(const QStringList& arguments);

// "Vidora 1.0.0" and a line end.
QString versionText();

// The short usage text of `vidora --help`, in the active language.
QString usageText(const LanguageReader& language);

// The answer to `request` about `arguments`, with its line end: the version, the usage text, or
// for an unknown option the one line "vidora: unknown option ..." naming it. The texts follow
// the language pack named by the settings file in `settingsDir`, English without one. Reads
// only; a missing or broken settings file is left for the next real start to replace.
QString infoText(InfoRequest request, const QStringList& arguments, const QString& appDir,
                 const QString& settingsDir);

// How the process ends after answering `request`: 2 for an unknown option, else 0.
int infoExitCode(InfoRequest request);

// The disc of the command line: the arguments as one text, a relative path made absolute against
// `workingDir`, as a second start hands it to the running program (whose working folder is
// another). A URI and an absolute path stay as they are; no arguments give an empty text.
QString discArgument(const QStringList& arguments, const QString& workingDir);

}  // namespace vidora
