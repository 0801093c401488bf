#include "platform/linux/MimeAppsList.h"

#include <QList>

#include <optional>
#include <vector>

namespace vidora {

namespace {

constexpr QByteArrayView kDefaultGroup = "Default Applications";
constexpr QByteArrayView kRemovedGroup = "Removed Associations";

// A line of the file: its text, and how it ends. A file's last line may have no line end; a
// carriage return on it then is text, as GLib reads it.
struct Line {
    QByteArray text;
    bool crlf = false;  // ends in CR LF, else in LF or nothing
    bool gone = false;
};

// GLib's blanks (g_ascii_isspace): no vertical tab.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Where GLib stops reading a line: at its end, or at a NUL byte in it.
qsizetype endOf(const QByteArray& text) {
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text.size() : nul;
}

qsizetype skipBlanks(const QByteArray& text, qsizetype from) {
    const qsizetype end = endOf(text);
    while (from < end && isBlank(text[from])) ++from;
    return from;
}

bool isBlankLine(const QByteArray& text) {
    return skipBlanks(text, 0) == endOf(text);
}

// The group a line "[name]" begins: "[" first after blanks, the name up to the first "]", after
// it nothing but spaces, tabs and bytes that continue a UTF-8 character (GLib steps over those
// as over the rest of a character). None for any other line.
std::optional<QByteArray> groupOf(const QByteArray& text) {
    const qsizetype end = endOf(text);
    const qsizetype open = skipBlanks(text, 0);
    if (open >= end || text[open] != '[') return std::nullopt;
    const qsizetype close = text.indexOf(']', open + 1);
    if (close < 0 || close >= end) return std::nullopt;
    for (qsizetype i = close + 1; i < end; ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
        if (text[i] != ' ' && text[i] != '\t' && !continuation) return std::nullopt;
    }
    return text.mid(open + 1, close - open - 1);
}

// Where the list of a line "<type>=list" begins, blanks around the key and before the list
// dropped. None for a line of another key and for a line that is no entry.
std::optional<qsizetype> listOf(const QByteArray& text, QByteArrayView type) {
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || equals >= endOf(text)) return std::nullopt;
    const qsizetype keyStart = skipBlanks(text, 0);
    qsizetype keyEnd = equals;
    while (keyEnd > keyStart && isBlank(text[keyEnd - 1])) --keyEnd;
    if (QByteArrayView(text).sliced(keyStart, keyEnd - keyStart) != type) return std::nullopt;
    return skipBlanks(text, equals + 1);
}

// The end of the list item that begins at `from`: the next ";" that no backslash escapes.
qsizetype itemEnd(const QByteArray& text, qsizetype from) {
    const qsizetype end = endOf(text);
    while (from < end && text[from] != ';') from += text[from] == '\\' ? 2 : 1;
    return std::min(from, end);
}

bool itemIs(const QByteArray& text, qsizetype from, qsizetype to, QByteArrayView id) {
    return QByteArrayView(text).sliced(from, to - from) == id;
}

// Cuts every item `id` out of the list that begins at `start`, each with the ";" after it.
// Whether one was cut. Blanks that come to stand at the list's start are no part of the item
// after them, as GLib reads a list.
bool cutItem(QByteArray& text, qsizetype start, QByteArrayView id) {
    bool cut = false;
    qsizetype first = start;  // where the list's first item begins
    qsizetype from = start;
    for (;;) {
        const qsizetype to = itemEnd(text, from);
        const bool last = to == endOf(text);
        if (itemIs(text, from, to, id)) {
            text.remove(from, to - from + (last ? 0 : 1));
            cut = true;
            if (last) return cut;
            if (from == first) first = from = skipBlanks(text, from);
            continue;
        }
        if (last) return cut;
        from = to + 1;
    }
}

// Whether the list that begins at `start` holds `id` first and nowhere else.
bool firstAndOnly(const QByteArray& text, qsizetype start, QByteArrayView id) {
    qsizetype to = itemEnd(text, start);
    if (!itemIs(text, start, to, id)) return false;
    while (to < endOf(text)) {
        const qsizetype from = to + 1;
        to = itemEnd(text, from);
        if (itemIs(text, from, to, id)) return false;
    }
    return true;
}

}  // namespace

QByteArray withDefaultApplication(const QByteArray& mimeapps, QByteArrayView type,
                                  QByteArrayView desktopId, bool makeDefault) {
    std::vector<Line> lines;
    const bool finalLineEnd = mimeapps.isEmpty() || mimeapps.endsWith('\n');
    if (!mimeapps.isEmpty()) {
        QList<QByteArray> pieces = mimeapps.split('\n');
        if (finalLineEnd) pieces.removeLast();
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const bool crlf = pieces[i].endsWith('\r') && (finalLineEnd || i + 1 < pieces.size());
            lines.push_back({crlf ? pieces[i].chopped(1) : pieces[i], crlf});
        }
    }
    const qsizetype fileLast = qsizetype(lines.size()) - 1;  // the file's own last line

    const QByteArray item = desktopId.toByteArray() + ';';
    bool changed = false;
    // GLib reads the last of the type's lines in the defaults groups. When that one holds an
    // empty list, or there is none, ours goes on a line of its own at the end of the last
    // defaults group; a line with an empty list is left as it is.
    bool lastListEmpty = true;
    qsizetype defaultsEnd = -1;  // after the last defaults group's header or last non-blank line
    std::optional<QByteArray> group;
    qsizetype header = -1;
    std::vector<qsizetype> emptied;  // headers of defaults groups that lost a line
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        QByteArray& text = lines[i].text;
        if (auto name = groupOf(text)) {
            group = std::move(name);
            header = i;
            if (group == kDefaultGroup) defaultsEnd = i + 1;
            continue;
        }
        const bool defaults = group == kDefaultGroup;
        if (defaults && !isBlankLine(text)) defaultsEnd = i + 1;
        if (!defaults && !(makeDefault && group == kRemovedGroup)) continue;
        const std::optional<qsizetype> list = listOf(text, type);
        if (!list) continue;
        if (defaults && makeDefault) {
            lastListEmpty = *list == endOf(text);
            if (lastListEmpty || firstAndOnly(text, *list, desktopId)) continue;
            cutItem(text, *list, desktopId);
            text.insert(*list, item);
            changed = true;
            continue;
        }
        if (!cutItem(text, *list, desktopId)) continue;
        changed = true;
        if (skipBlanks(text, *list) == endOf(text)) {
            lines[i].gone = true;
            if (defaults) emptied.push_back(header);
        }
    }

    if (makeDefault && lastListEmpty) {
        changed = true;
        Line entry{type.toByteArray() + '=' + item};
        const qsizetype at = defaultsEnd >= 0 ? defaultsEnd : qsizetype(lines.size());
        // The file's last line gets a line end. One that ends in a carriage return gets CR LF,
        // so that its own carriage return stays when the lines after it go again (below).
        if (at > fileLast && !finalLineEnd) lines.back().crlf = lines.back().text.endsWith('\r');
        if (defaultsEnd >= 0) {
            lines.insert(lines.begin() + at, std::move(entry));
        } else {
            // A group of its own at the end, after a blank line.
            if (!lines.empty()) lines.emplace_back();
            lines.push_back({'[' + kDefaultGroup.toByteArray() + ']'});
            lines.push_back(std::move(entry));
        }
    }
    if (!changed) return mimeapps;

    // A defaults group left with blank lines only goes, with the blank line before it.
    for (const qsizetype at : emptied) {
        if (lines[at].gone) continue;
        qsizetype next = at + 1;
        while (next < qsizetype(lines.size()) &&
               (lines[next].gone || isBlankLine(lines[next].text)))
            ++next;
        if (next < qsizetype(lines.size()) && !groupOf(lines[next].text)) continue;
        lines[at].gone = true;
        qsizetype before = at - 1;
        while (before >= 0 && lines[before].gone) --before;
        if (before >= 0 && isBlankLine(lines[before].text)) lines[before].gone = true;
    }

    // Without a final line end, a line that comes to stand last loses its line end.
    qsizetype last = qsizetype(lines.size()) - 1;
    while (last >= 0 && lines[last].gone) --last;
    QByteArray out;
    for (qsizetype i = 0; i <= last; ++i) {
        if (lines[i].gone) continue;
        out += lines[i].text;
        if (i == last && !finalLineEnd) break;
        out += lines[i].crlf ? "\r\n" : "\n";
    }
    return out;
}

}  // namespace vidora
