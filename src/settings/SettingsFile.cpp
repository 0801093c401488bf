#include "settings/SettingsFile.h"

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <limits>
#include <optional>

namespace vidora {

namespace {

// No line of a sound settings file comes near this (a folder path is at most a few kilobytes);
// a longer line is garbage, and refusing it keeps a damaged file from exhausting memory.
constexpr qsizetype kMaxLineBytes = 1 << 20;

// The mark some editors put at the start of a UTF-8 file.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

enum class LineRead { Line, EndOfFile, TooLong };

// Reads one line ending in CR LF, LF or a lone CR (a last line may end without one). A failing
// read counts as the end of the file, which fails the load.
LineRead readLine(QIODevice& in, QByteArray& line) {
    line.clear();
    bool any = false;
    char c = 0;
    while (in.getChar(&c)) {
        any = true;
        if (c == '\n') return LineRead::Line;
        if (c == '\r') {
            char next = 0;
            if (in.peek(&next, 1) == 1 && next == '\n') in.getChar(&next);
            return LineRead::Line;
        }
        if (line.size() >= kMaxLineBytes) return LineRead::TooLong;
        line.append(c);
    }
    return any ? LineRead::Line : LineRead::EndOfFile;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A whole number with blanks around it, within the 16-bit signed range. Anything else (an
// empty line, letters, a fraction) is not a number: the load fails, so that start-up replaces
// the damaged file with the defaults instead of running on a made-up value.
std::optional<std::int16_t> parseInteger(const QByteArray& line) {
    qsizetype pos = 0;
    qsizetype end = line.size();
    while (pos < end && isBlank(line[pos])) ++pos;
    while (end > pos && isBlank(line[end - 1])) --end;
    bool negative = false;
    if (pos < end && (line[pos] == '-' || line[pos] == '+')) {
        negative = line[pos] == '-';
        ++pos;
    }
    if (pos == end) return std::nullopt;
    constexpr long kLimit = 1L + std::numeric_limits<std::int16_t>::max();
    long value = 0;
    for (; pos < end; ++pos) {
        const char c = line[pos];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLimit) return std::nullopt;  // stops long digit runs from overflowing
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

class FieldReader {
public:
    explicit FieldReader(QFile& file) : file_(file) {}

    QByteArray nextLine(const char* field) {
        QByteArray line;
        switch (readLine(file_, line)) {
            case LineRead::Line:
                break;
            case LineRead::EndOfFile:
                fail(QStringLiteral("the file ends before the line of %1"), field);
            case LineRead::TooLong:
                fail(QStringLiteral("the line of %1 is too long"), field);
        }
        if (first_) {
            first_ = false;
            if (line.startsWith(kUtf8Mark)) line.remove(0, 3);  // an editor's UTF-8 mark
        }
        return line;
    }

    // The rest of the line after leading blanks, byte for byte: commas, quotes and a leading
    // U+FEFF belong to the value (a plain UTF-8 decode would drop the latter).
    QString text(const char* field) {
        const QByteArray line = nextLine(field);
        qsizetype pos = 0;
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(line).sliced(pos));
    }

    std::int16_t integer(const char* field) {
        const std::optional<std::int16_t> value = parseInteger(nextLine(field));
        if (!value)
            fail(QStringLiteral("the line of %1 is not a number from -32768 to 32767"), field);
        return *value;
    }

private:
    [[noreturn]] void fail(const QString& cause, const char* field) const {
        throw SettingsLoadError(QStringLiteral("Cannot read %1: %2")
                                    .arg(file_.fileName(), cause.arg(QLatin1String(field)))
                                    .toStdString());
    }

    QFile& file_;
    bool first_ = true;
};

void appendLine(QByteArray& out, const QString& text) {
    out += text.toUtf8();
    out += "\r\n";
}

void appendLine(QByteArray& out, std::int16_t value) {
    if (value >= 0) out += ' ';
    out += QByteArray::number(value);
    out += " \r\n";
}

}  // namespace

void readSettingsFile(const QString& file, AppSettings& settings,
                      const std::function<void()>& reportOpened) {
    QFile in(file);
    QString cause;
    // Only a regular file is read: a pipe under the name would block start-up for ever.
    if (!openRegularFile(in, cause)) {
        throw SettingsLoadError(
            QStringLiteral("Cannot read %1: %2").arg(file, cause).toStdString());
    }
    if (reportOpened) reportOpened();

    FieldReader read(in);
    settings.languageFile = read.text("languageFile");
    settings.snapshotPath = read.text("snapshotPath");
    settings.useOverlay = read.integer("useOverlay");
    settings.disableScreenSaver = read.integer("disableScreenSaver");
    settings.snapshotTarget = read.integer("snapshotTarget");
    settings.wallpaperType = read.integer("wallpaperType");
    settings.autoPlay = read.integer("autoPlay");
}

SettingsWriteError::SettingsWriteError(Reason reason, const QString& file, const QString& cause)
    : std::runtime_error((reason == Reason::FileNotWritten
                              ? QStringLiteral("Cannot write %1: %2").arg(file, cause)
                              : cause)
                             .toStdString()),
      reason_(reason),
      file_(file),
      cause_(cause) {}

QByteArray formatSettings(const AppSettings& settings) {
    // A line break inside a text would shift every later field and make the file unreadable,
    // so such a value is refused rather than written.
    const auto refuseLineBreak = [](const QString& text, SettingsWriteError::Reason reason,
                                    const char* field) {
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            throw SettingsWriteError(
                reason, QString(),
                QStringLiteral("the %1 holds a line break: %2").arg(QLatin1String(field), text));
        }
    };
    refuseLineBreak(settings.languageFile, SettingsWriteError::Reason::LineBreakInLanguage,
                    "language");
    refuseLineBreak(settings.snapshotPath, SettingsWriteError::Reason::LineBreakInSnapshotFolder,
                    "snapshot folder");
    QByteArray out;
    // The reader drops an editor's mark at the start of the file: a language text that begins
    // with U+FEFF gets a mark of its own in front, so that it reads back whole.
    if (settings.languageFile.startsWith(QChar(0xFEFF))) out += kUtf8Mark;
    appendLine(out, settings.languageFile);
    appendLine(out, settings.snapshotPath);
    appendLine(out, settings.useOverlay);
    appendLine(out, settings.disableScreenSaver);
    appendLine(out, settings.snapshotTarget);
    appendLine(out, settings.wallpaperType);
    appendLine(out, settings.autoPlay);
    return out;
}

void writeSettingsFile(const QString& file, const AppSettings& settings) {
    const QByteArray content = formatSettings(settings);
    QString cause;
    if (!makeFolders(QFileInfo(file).path(), cause))
        throw SettingsWriteError(SettingsWriteError::Reason::FileNotWritten, file, cause);
    try {
        writeWholeFile(file, content);
    } catch (const FileWriteError& error) {
        throw SettingsWriteError(SettingsWriteError::Reason::FileNotWritten, error.file(),
                                 error.cause());
    }
}

}  // namespace vidora
