/*
 * Reads and writes Capture.ini, a small INI-style text whose settings sit in one [capture]
 * section. parseCaptureSettings starts from the defaults and lets each recognised, valid line
 * overwrite one field, so a bad line costs only that field. formatCaptureSettings writes every
 * field in a fixed order that the parser reads back. readCaptureSettings checks the file before
 * parsing and falls back to the defaults; writeCaptureSettings makes the folder, then hands the
 * bytes to writeWholeFile.
 */
#include "capture/CaptureSettingsFile.h"

#include "capture/CaptureLog.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace vidora {

QString stillExtension(StillFormat format) {
    return format == StillFormat::Png ? QStringLiteral("png") : QStringLiteral("jpg");
}

namespace {

// The header is compared without regard to case, so the "[Capture]" the writer emits matches it.
const QString kSection = QStringLiteral("[capture]");
// A settings file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kLargestFile = 64 * 1024;

// One of two words, compared without regard to case; nothing for anything else.
template <typename Choice>
std::optional<Choice> wordChoice(const QString& value, const char* first, Choice firstChoice,
                                 const char* second, Choice secondChoice) {
    // Example: "PNG", "Png" and "png" all give the second choice; "png " gives nothing, but values
    // arrive already trimmed.
    if (value.compare(QLatin1String(first), Qt::CaseInsensitive) == 0) return firstChoice;
    if (value.compare(QLatin1String(second), Qt::CaseInsensitive) == 0) return secondChoice;
    return std::nullopt;
}

// Example: "150" for JpegQuality parses but fails kJpegQuality (1..100), so it gives nothing and
// 90 stays. "abc" and "" fail toInt.
std::optional<int> number(const QString& value, CaptureRange range) {
    bool ok = false;
    const int read = value.toInt(&ok);
    if (!ok || !range.holds(read)) return std::nullopt;
    return read;
}

// The template as one line: a line break or another control character cannot be stored.
QString oneLine(const QString& text) {
    // Every control character is removed anywhere in the text, not only at the ends; tabs and line
    // breaks are included, so "a\tb" becomes "ab".
    QString line;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control) line += c;
    return line.trimmed();
}

}  // namespace

CaptureSettings parseCaptureSettings(const QByteArray& content) {
    CaptureSettings settings;
    QString text = QString::fromUtf8(content);
    // A leading byte-order mark would otherwise stop the first header from being recognised.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    bool inSection = false;
    // The text is split on LF only; trimming each line drops the CR of CRLF endings.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (QStringView raw : lines) {
        const QString line = raw.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        // Any header switches the section. Lines after another header are skipped until [capture]
        // comes again, and lines before any header are never read.
        if (line.startsWith(u'[')) {
            inSection = line.compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const qsizetype equals = line.indexOf(u'=');
        // No equals sign (-1) and an empty key (0) both skip the line.
        if (equals <= 0) {
            qCInfo(lcCapture) << "capture settings: a line that is no setting:" << line;
            continue;
        }
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        bool taken = true;
        // Copies the parsed value into the field, or marks the line as not taken. When a key
        // appears twice, its last valid value wins.
        const auto take = [&](auto choice, auto& field) {
            if (choice)
                field = *choice;
            else
                taken = false;
        };
        if (key == u"names")
            take(wordChoice(value, "sequential", StillNames::Sequential, "template",
                            StillNames::Template),
                 settings.names);
        else if (key == u"template")
            take(oneLine(value).isEmpty() ? std::nullopt : std::optional(oneLine(value)),
                 settings.nameTemplate);
        else if (key == u"format")
            take(wordChoice(value, "jpeg", StillFormat::Jpeg, "png", StillFormat::Png),
                 settings.format);
        else if (key == u"jpegquality")
            take(number(value, kJpegQuality), settings.jpegQuality);
        else if (key == u"size")
            take(wordChoice(value, "viewed", StillSize::AsViewed, "stored", StillSize::AsStored),
                 settings.size);
        else if (key == u"burstlength")
            take(number(value, kBurstLength), settings.burstLength);
        else if (key == u"sheetcolumns")
            take(number(value, kSheetColumns), settings.sheetColumns);
        else if (key == u"sheetrows")
            take(number(value, kSheetRows), settings.sheetRows);
        else if (key == u"sheetwidth")
            take(number(value, kSheetWidth), settings.sheetWidth);
        else
            qCInfo(lcCapture) << "capture settings: unknown key" << key;
        // An unknown key leaves taken true, so it logs only the unknown-key line.
        if (!taken)
            qCInfo(lcCapture) << "capture settings: value" << value << "of" << key
                              << "not taken; the default stays";
    }
    return settings;
}

QByteArray formatCaptureSettings(const CaptureSettings& settings) {
    // An empty or all-control template is written as the default, so the file never holds a
    // Template the parser would refuse.
    const QString templateLine = oneLine(settings.nameTemplate);
    QString text;
    text += QStringLiteral("[Capture]\n");
    text += QStringLiteral("Names=%1\n")
                .arg(settings.names == StillNames::Template ? u"template" : u"sequential");
    text += QStringLiteral("Template=%1\n")
                .arg(templateLine.isEmpty() ? kDefaultNameTemplate : templateLine);
    text +=
        QStringLiteral("Format=%1\n").arg(settings.format == StillFormat::Png ? u"png" : u"jpeg");
    text += QStringLiteral("JpegQuality=%1\n").arg(settings.jpegQuality);
    text += QStringLiteral("Size=%1\n")
                .arg(settings.size == StillSize::AsStored ? u"stored" : u"viewed");
    text += QStringLiteral("BurstLength=%1\n").arg(settings.burstLength);
    text += QStringLiteral("SheetColumns=%1\n").arg(settings.sheetColumns);
    text += QStringLiteral("SheetRows=%1\n").arg(settings.sheetRows);
    text += QStringLiteral("SheetWidth=%1\n").arg(settings.sheetWidth);
    return text.toUtf8();
}

CaptureSettings readCaptureSettings(const QString& file) {
    QFile in(file);
    // A missing file is the normal first run, so the defaults come back with only an info line.
    if (!QFileInfo::exists(file)) {
        qCInfo(lcCapture) << "no capture settings file" << file << "- the defaults apply";
        return {};
    }
    QString cause;
    if (!openRegularFile(in, cause)) {
        qCInfo(lcCapture) << "capture settings file" << file << "not read:" << cause;
        return {};
    }
    if (in.size() > kLargestFile) {
        qCInfo(lcCapture) << "capture settings file" << file << "is too large to be one";
        return {};
    }
    return parseCaptureSettings(in.readAll());
}

void writeCaptureSettings(const QString& file, const CaptureSettings& settings) {
    QString cause;
    // The folder is made first, and its failure is thrown as the same FileWriteError that a failed
    // file write raises.
    if (!makeFolders(QFileInfo(file).path(), cause)) throw FileWriteError(file, cause, false);
    writeWholeFile(file, formatCaptureSettings(settings));
}

}  // namespace vidora
