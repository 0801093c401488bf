/*
 * Turns a name template and a still's origin into a file name that Windows accepts and that is not
 * yet taken. expandNameTemplate fills in the {field} markers. safeFileStem cleans the result and
 * cuts it to a UTF-8 byte budget. templateStillName tries counters from 1 until a name is free,
 * adding "_n" when the template's own counter cannot tell names apart. stillTimecode is shared
 * with the metadata code.
 */
#include "capture/StillNaming.h"

#include "snapshot/SnapshotNaming.h"

#include <QRegularExpression>

#include <limits>

namespace vidora {

// Negative times count as 0. Example: 2467360 ms gives 00:41:07.360 with ':' and 00-41-07.360 with
// '-'. Hours are not wrapped, so 100 hours prints three digits.
QString stillTimecode(qint64 timeMs, QChar separator) {
    const qint64 ms = qMax<qint64>(timeMs, 0);
    const auto digits = [](qint64 value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
    };
    return digits(ms / 3600000, 2) + separator + digits(ms / 60000 % 60, 2) + separator +
           digits(ms / 1000 % 60, 2) + u'.' + digits(ms % 1000, 3);
}

namespace {

const QString kFallbackStem = QStringLiteral("IMG");
const QString kUnknownLabel = QStringLiteral("DVD");
const QString kCounterField = QStringLiteral("{counter}");
// A byte budget no name reaches, used to see a stem uncut.
constexpr qsizetype kWhole = std::numeric_limits<qsizetype>::max();

// Refuses C0 controls, DEL, C1 controls and the characters Windows does not allow in file names.
bool refused(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'<' || c == U'>' || c == U':' ||
           c == U'"' || c == U'/' || c == U'\\' || c == U'|' || c == U'?' || c == U'*';
}

bool blankOrDot(QChar c) {
    return c == u'.' || c.isSpace();
}

// Trims dots and white space from both ends; a text of only those becomes empty.
QString trimmedOfBlanksAndDots(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && blankOrDot(text[first])) ++first;
    while (end > first && blankOrDot(text[end - 1])) --end;
    return text.mid(first, end - first);
}

// Windows takes these, with any extension after them, for devices.
bool deviceName(const QString& stem) {
    static const QRegularExpression devices(
        QStringLiteral(
            "^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|(COM|LPT)[0-9\\x{B9}\\x{B2}\\x{B3}])$"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the part before the first dot counts, less trailing spaces. "con.txt" and "NUL .jpg"
    // match; "CONSOLE" and "COM10" do not.
    QString base = stem.left(stem.indexOf(u'.') < 0 ? stem.size() : stem.indexOf(u'.'));
    while (!base.isEmpty() && base.back().isSpace()) base.chop(1);
    return devices.match(base).hasMatch();
}

// The longest front of `text` of at most `maxBytes` UTF-8 bytes, between two characters.
QString cutToBytes(const QString& text, qsizetype maxBytes) {
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A high surrogate with a character after it counts as a pair of 4 bytes; a lone one at
        // the end counts as 3.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        // Example: with maxBytes 2, "Über" keeps only "Ü" (2 bytes), because adding 'b' would make
        // 3.
        const qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes) break;
        bytes += size;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

}  // namespace

QString expandNameTemplate(const QString& nameTemplate, const StillOrigin& origin, int counter) {
    static const QRegularExpression field(QStringLiteral("\\{([A-Za-z]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = field.globalMatch(nameTemplate); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(nameTemplate).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        // Field names match without regard to case. An unknown field such as {foo} stays as
        // written. Title and chapter pad to two digits (negatives become 00), and the counter pads
        // to three, so 7 gives "007".
        const QString name = match.captured(1).toLower();
        // A blank label becomes "DVD"; any other label goes in untrimmed, and safeFileStem cleans
        // it afterwards.
        if (name == u"label")
            out += origin.discLabel.trimmed().isEmpty() ? kUnknownLabel : origin.discLabel;
        else if (name == u"title")
            out += QStringLiteral("%1").arg(qMax(origin.title, 0), 2, 10, QChar(u'0'));
        else if (name == u"chapter")
            out += QStringLiteral("%1").arg(qMax(origin.chapter, 0), 2, 10, QChar(u'0'));
        else if (name == u"timecode")
            out += stillTimecode(origin.timeMs, u'-');
        else if (name == u"date")
            out += origin.captured.toString(QStringLiteral("yyyy-MM-dd"));
        else if (name == u"time")
            out += origin.captured.toString(QStringLiteral("HH-mm-ss"));
        else if (name == u"counter")
            out += QStringLiteral("%1").arg(counter, 3, 10, QChar(u'0'));
        else
            out += match.captured(0);
    }
    // Adds the text after the last field, or the whole template when it has no field.
    out += QStringView(nameTemplate).mid(from);
    return out;
}

QString safeFileStem(const QString& stem, qsizetype maxBytes) {
    QString clean;
    clean.reserve(stem.size());
    for (qsizetype i = 0; i < stem.size(); ++i) {
        const QChar c = stem[i];
        // Only a high surrogate followed by a low one is kept as a pair.
        if (c.isHighSurrogate() && i + 1 < stem.size() && stem[i + 1].isLowSurrogate()) {
            clean += c;
            clean += stem[++i];
        } else if (c.isSurrogate() || refused(c.unicode())) {
            // A half of a pair has no UTF-8 form: it would turn into a "?" on the disk.
            clean += u'_';
        } else {
            clean += c;
        }
    }
    // The stem is trimmed before the cut, so the budget is not spent on ends that will go. It is
    // trimmed again after, because the cut can end on a space or a dot.
    clean = trimmedOfBlanksAndDots(cutToBytes(trimmedOfBlanksAndDots(clean), maxBytes));
    // The mark in front of a device name takes a byte of its own.
    if (deviceName(clean)) clean = trimmedOfBlanksAndDots(cutToBytes(u'_' + clean, maxBytes));
    // "IMG" is used when nothing survives, such as for a stem made only of dots.
    return clean.isEmpty() ? kFallbackStem : clean;
}

QString templateStillName(const QString& nameTemplate, const StillOrigin& origin,
                          const QString& extension, const QStringList& existingNames) {
    const TakenNames existing(existingNames);
    const auto taken = [&](const QString& name) { return existing.contains(name); };
    const QString suffix = u'.' + extension;
    // Example: the suffix ".jpg" takes 4 bytes of kMaxStillNameBytes, and the stem gets the rest.
    const qsizetype budget = kMaxStillNameBytes - suffix.toUtf8().size();
    const bool counted = nameTemplate.contains(kCounterField, Qt::CaseInsensitive);
    // The loop ends only when a free name is found. Counter 1 never gets an added number.
    for (int counter = 1;; ++counter) {
        const QString expanded = expandNameTemplate(nameTemplate, origin, counter);
        QString stem = safeFileStem(expanded, budget);
        // A template without a counter, or one whose counter was cut off with the end of a
        // long name, tells the names apart by a number after it.
        if (counter > 1 && (!counted || stem != safeFileStem(expanded, kWhole))) {
            const QString number = u'_' + QString::number(counter);
            // The stem is cut again to leave room for the number. Its '_' and digits are one byte
            // each, so its length equals its bytes.
            stem = safeFileStem(expanded, budget - number.size()) + number;
        }
        const QString name = stem + suffix;
        if (!taken(name)) return name;
    }
}

}  // namespace vidora
