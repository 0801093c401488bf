/*
 * Keeps the volume, the mute state and each disc's resume point between runs, in Resume.ini.
 * formatResumeFile turns a ResumeData into INI text, and parseResumeFile reads that text back
 * strictly: any line the formatter would not have written rejects the whole file. loadResumeFile
 * and saveResumeFile add the file access around them, log their failures and throw nothing.
 * remember, forget and find edit or look up the disc list in memory by fingerprint, with the
 * latest disc first.
 */
#include "settings/ResumeFile.h"

#include "platform/WholeFile.h"
#include "settings/SettingsLog.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

namespace vidora {

namespace {

// The leading slash lets the name be appended straight to the settings folder path.
const QString kFileName = QStringLiteral("/Resume.ini");
// Larger than any file of kRememberedDiscs discs: a bigger one is not ours.
constexpr qint64 kMaxFileBytes = 1 << 20;

// Other_Control holds the C0 and C1 controls, so CR, LF and tab count here; the two Unicode
// separators are not in that category and are tested on their own.
bool breaksLine(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// A disc's label as one line of the file.
QString oneLine(QString text) {
    // A label with a break is flattened rather than refused, so the line the parser later checks
    // with isOneLine always passes.
    std::replace_if(text.begin(), text.end(), breaksLine, QLatin1Char(' '));
    return text;
}

bool isOneLine(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), breaksLine);
}

// Both bounds are inclusive: with 0..100, "100" is kept and "101" gives nullopt.
std::optional<int> number(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

// With no volume the Volume line is left out, and parsing such a file leaves the volume empty
// again.
QByteArray formatResumeFile(const ResumeData& data) {
    QString text = QStringLiteral("[Sound]\n");
    if (data.volume) text += QStringLiteral("Volume=%1\n").arg(*data.volume);
    text += QStringLiteral("Muted=%1\n").arg(data.muted ? 1 : 0);
    for (const ResumePoint& point : data.discs) {
        text += QStringLiteral(
                    "\n[Disc]\nFingerprint=%1\nLabel=%2\nTitle=%3\nChapter=%4\n"
                    "Position=%5\n")
                    .arg(point.fingerprint, oneLine(point.label))
                    .arg(point.title)
                    .arg(point.chapter)
                    .arg(point.seconds);
    }
    return text.toUtf8();
}

std::optional<ResumeData> parseResumeFile(const QByteArray& bytes) {
    ResumeData data;
    // A key line that comes before any section header reaches the last else branch and rejects the
    // file.
    enum class Section { None, Sound, Disc } section = Section::None;
    // False only while the last disc has no fingerprint yet; it is checked before each new [Disc]
    // and at the end, so a disc section without one fails.
    const auto discDone = [&data] {
        return data.discs.isEmpty() || !data.discs.last().fingerprint.isEmpty();
    };
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (line == QLatin1String("[Sound]")) {
            section = Section::Sound;
            continue;
        }
        if (line == QLatin1String("[Disc]")) {
            // The count is checked before appending, so a header for a disc beyond
            // kRememberedDiscs fails the file.
            if (!discDone() || data.discs.size() >= kRememberedDiscs) return std::nullopt;
            data.discs.append(ResumePoint{});
            section = Section::Disc;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Zero means an empty key, and -1 means there is no '=' at all.
        if (equals <= 0) return std::nullopt;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (!isOneLine(value)) return std::nullopt;
        std::optional<int> parsed;
        if (section == Section::Sound) {
            // A repeated key overwrites the earlier value; an out-of-range number falls through to
            // the rejecting else.
            if (key == QLatin1String("Volume") && (parsed = number(value, 0, 100)))
                data.volume = parsed;
            else if (key == QLatin1String("Muted") && (parsed = number(value, 0, 1)))
                data.muted = *parsed == 1;
            else
                return std::nullopt;
        } else if (section == Section::Disc) {
            ResumePoint& point = data.discs.last();
            // An empty fingerprint is refused here, which is why discDone can test for emptiness.
            if (key == QLatin1String("Fingerprint") && !value.isEmpty())
                point.fingerprint = value;
            else if (key == QLatin1String("Label"))
                point.label = value;
            else if (key == QLatin1String("Title") && (parsed = number(value, 0, 9999)))
                point.title = *parsed;
            else if (key == QLatin1String("Chapter") && (parsed = number(value, 0, 9999)))
                point.chapter = *parsed;
            else if (key == QLatin1String("Position") && (parsed = number(value, 0, 100 * 60 * 60)))
                point.seconds = *parsed;
            else
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!discDone()) return std::nullopt;
    return data;
}

// Forgetting first leaves a single entry per fingerprint. With 100 discs kept, a new one makes
// 101, and the oldest at the end is dropped.
void remember(ResumeData& data, const ResumePoint& point) {
    forget(data, point.fingerprint);
    data.discs.prepend(point);
    while (data.discs.size() > kRememberedDiscs) data.discs.removeLast();
}

void forget(ResumeData& data, const QString& fingerprint) {
    data.discs.removeIf(
        [&fingerprint](const ResumePoint& point) { return point.fingerprint == fingerprint; });
}

std::optional<ResumePoint> find(const ResumeData& data, const QString& fingerprint) {
    const auto it = std::find_if(
        data.discs.cbegin(), data.discs.cend(),
        [&fingerprint](const ResumePoint& point) { return point.fingerprint == fingerprint; });
    if (it == data.discs.cend()) return std::nullopt;
    return *it;
}

ResumeData loadResumeFile(const QString& settingsDir) {
    QFile file(settingsDir + kFileName);
    if (!file.exists()) return {};
    QString cause;
    if (!openRegularFile(file, cause)) {
        qCWarning(lcSettings).noquote() << "Nothing to resume:" << file.fileName() << cause;
        return {};
    }
    // Reading one byte past the limit tells a file of exactly kMaxFileBytes from a larger one,
    // which is then rejected.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    std::optional<ResumeData> data;
    if (bytes.size() <= kMaxFileBytes) data = parseResumeFile(bytes);
    if (!data) {
        qCWarning(lcSettings).noquote()
            << "Nothing to resume:" << file.fileName() << "is not a file the program wrote.";
        return {};
    }
    return *data;
}

void saveResumeFile(const QString& settingsDir, const ResumeData& data) {
    try {
        QString cause;
        // The folder failure is thrown as a FileWriteError, so the single catch below logs both
        // kinds of failure.
        if (!makeFolders(settingsDir, cause)) throw FileWriteError(settingsDir, cause, false);
        writeWholeFile(settingsDir + kFileName, formatResumeFile(data));
    } catch (const FileWriteError& error) {
        qCWarning(lcSettings).noquote() << "The places to resume were not kept:" << error.what();
    }
}

}  // namespace vidora
