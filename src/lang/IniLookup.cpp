/*
 * Decodes a pack's bytes to text, then scans it line by line, tracking whether the last section
 * header named the wanted section, and returns the first entry there whose key matches. The
 * helpers shape that value: blanks trimmed, one pair of quotes removed, cut at a NUL and limited
 * in length. The default comes back only when no line matches.
 */
#include "lang/IniLookup.h"

#include <QStringDecoder>
#include <QStringView>

namespace vidora {

namespace {

// The longest value a lookup returns, as the pack reader has always had it.
constexpr int kMaxValueChars = 499;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

QStringView trimBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.sliced(begin, end - begin);
}

QString decode(const QByteArray& content) {
    QByteArrayView bytes(content);
    // The byte order mark is dropped before either decoder runs, so the Latin-1 fallback does not
    // turn it into three characters.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Packs made with an older eight-bit editor still read, character for character.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

// Cuts to at most kMaxValueChars characters without splitting a surrogate pair.
QString cutValue(QStringView value) {
    qsizetype pos = 0;
    // A surrogate pair counts as one character. With 498 plain characters followed by a pair, pos
    // stops at 500 and keeps the pair whole.
    for (int count = 0; pos < value.size() && count < kMaxValueChars; ++count) {
        const bool pair = value[pos].isHighSurrogate() && pos + 1 < value.size() &&
                          value[pos + 1].isLowSurrogate();
        pos += pair ? 2 : 1;
    }
    return value.first(pos).toString();
}

QStringView unquote(QStringView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

}  // namespace

QString lookupIniValue(const QByteArray& content, const QString& section, const QString& key,
                       const QString& defaultValue) {
    const QString text = decode(content);
    const QStringView all(text);
    bool inSection = false;
    qsizetype pos = 0;
    while (pos < all.size()) {
        qsizetype end = pos;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        const QStringView line = trimBlanks(all.sliced(pos, end - pos));
        pos = end + 1;
        // A CR LF counts as one line end, while a lone CR or LF each ends a line, so "a\r\rb"
        // gives an empty line between a and b.
        if (end + 1 < all.size() && all[end] == u'\r' && all[end + 1] == u'\n') ++pos;

        if (line.startsWith(u'[')) {
            const qsizetype close = line.lastIndexOf(u']');
            // A line that starts with '[' but holds no ']' is not a header, and it may still be
            // read as an entry.
            if (close > 0) {
                const QStringView name = trimBlanks(line.sliced(1, close - 1));
                // Every header resets inSection, so a repeated section matches again and entries
                // in its later copies are found.
                inSection = name.compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
        }
        if (!inSection) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        if (trimBlanks(line.first(equals)).compare(key, Qt::CaseInsensitive) != 0) continue;
        // A NUL ends the value, as it ends the text the platform's profile reader returns.
        QStringView value = unquote(trimBlanks(line.sliced(equals + 1)));
        if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
            value = trimBlanks(value.first(nul));
        return cutValue(value);
    }
    return defaultValue;
}

}  // namespace vidora
