/*
 * Turns a command line into an answer that needs no window, or into the disc to play. infoRequest
 * looks only at the first argument. infoText returns the version directly and otherwise reads the
 * settings file for its language pack. infoExitCode gives the status for the answer, and
 * discArgument joins the arguments into one path.
 */
#include "app/InfoArguments.h"

#include "lang/CaptionKeys.h"
#include "lang/LanguageReader.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLog.h"

#include <QDir>

#include <exception>

namespace vidora {

InfoRequest infoRequest(const QStringList& arguments) {
    // Only the first argument decides: "--help --version" is Help, "-x" is UnknownOption, and
    // "disc.iso --help" is None.
    if (arguments.isEmpty()) return InfoRequest::None;
    if (arguments.first() == QLatin1String("--version")) return InfoRequest::Version;
    if (arguments.first() == QLatin1String("--help")) return InfoRequest::Help;
    if (arguments.first().startsWith(QLatin1Char('-'))) return InfoRequest::UnknownOption;
    return InfoRequest::None;
}

QString versionText() {
    return QStringLiteral("Vidora %1.%2.%3\n")
        .arg(VIDORA_VERSION_MAJOR)
        .arg(VIDORA_VERSION_MINOR)
        .arg(VIDORA_VERSION_PATCH);
}

QString usageText(const LanguageReader& language) {
    auto text = [&language](const Caption& caption) { return language.SetCaptionfromINI(caption); };
    const QString disc = text(keys::kUsageDisc);
    return text(keys::kUsage) + QStringLiteral(" vidora [") + disc + QStringLiteral("]\n") +
           text(keys::kUsagePurpose) + QLatin1Char('\n') + text(keys::kUsageIdle) +
           QStringLiteral("\n\n  --help       ") + text(keys::kUsageHelpOption) +
           QStringLiteral("\n  --version    ") + text(keys::kUsageVersionOption) +
           QLatin1Char('\n');
}

QString infoText(InfoRequest request, const QStringList& arguments, const QString& appDir,
                 const QString& settingsDir) {
    // The version needs no settings, so the settings file is never read for it.
    if (request == InfoRequest::Version) return versionText();
    AppSettings settings;
    try {
        // A failed read falls back to default settings, so the usage text is still produced.
        readSettingsFile(settingsDir + QStringLiteral("/Config.cfg"), settings, [] {});
    } catch (const std::exception& error) {
        qCInfo(lcSettings) << "the usage text is in English:" << error.what();
        settings = AppSettings{};
    }
    // A blank language file name falls back to the English pack.
    if (settings.languageFile.trimmed().isEmpty())
        settings.languageFile = QStringLiteral("English.ini");
    const LanguageReader language(appDir, settings, settingsDir);
    if (request == InfoRequest::UnknownOption) {
        return QStringLiteral("vidora: ") +
               language.SetCaptionfromINI(keys::kUnknownOption).arg(arguments.value(0)) +
               QLatin1Char('\n');
    }
    return usageText(language);
}

int infoExitCode(InfoRequest request) {
    return request == InfoRequest::UnknownOption ? 2 : 0;
}

QString discArgument(const QStringList& arguments, const QString& workingDir) {
    // Joined with spaces, so a path the shell split at its blanks is one again: "My" and
    // "Disc.iso" from working folder /home/u give /home/u/My Disc.iso.
    const QString text = arguments.join(QLatin1Char(' '));
    // Text containing "://" is taken as a URI and, like an absolute path, left as it is.
    if (text.isEmpty() || text.contains(QLatin1String("://")) || QDir::isAbsolutePath(text))
        return text;
    return QDir(workingDir).absoluteFilePath(text);
}

}  // namespace vidora
