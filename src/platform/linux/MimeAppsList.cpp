#include "platform/linux/MimeAppsList.h"

#include <QList>

#include <optional>
#include <vector>

namespace vidora {

namespace {

constexpr QByteArrayView kDefaultGroup = "Default Applications";
constexpr QByteArrayView kRemovedGroup = "Removed Associations";

// GLib's blanks (g_ascii_isspace).
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where the text of a line ends: a carriage return before the line end belongs to the end.
qsizetype textEnd(const QByteArray& line) {
    return line.endsWith('\r') ? line.size() - 1 : line.size();
}

qsizetype skipBlanks(const QByteArray& line, qsizetype from, qsizetype end) {
    while (from < end && isBlank(line[from])) ++from;
    return from;
}

bool isBlankLine(const QByteArray& line) {
    return skipBlanks(line, 0, line.size()) == line.size();
}

// The group a line "[name]" begins: "[" first after blanks, the name up to the first "]",
// nothing but blanks after it. None for any other line.
std::optional<QByteArray> groupOf(const QByteArray& line) {
    const qsizetype end = textEnd(line);
    const qsizetype open = skipBlanks(line, 0, end);
    if (open >= end || line[open] != '[') return std::nullopt;
    const qsizetype close = line.indexOf(']', open + 1);
    if (close < 0 || close >= end || skipBlanks(line, close + 1, end) != end) return std::nullopt;
    return line.mid(open + 1, close - open - 1);
}

// Where the list of a line "<type>=list" begins, blanks around the key and before the list
// dropped. None for a line of another key and for a line that is no entry.
std::optional<qsizetype> listOf(const QByteArray& line, QByteArrayView type) {
    const qsizetype end = textEnd(line);
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || equals >= end) return std::nullopt;
    const qsizetype keyStart = skipBlanks(line, 0, equals);
    qsizetype keyEnd = equals;
    while (keyEnd > keyStart && isBlank(line[keyEnd - 1])) --keyEnd;
    if (QByteArrayView(line).sliced(keyStart, keyEnd - keyStart) != type) return std::nullopt;
    return skipBlanks(line, equals + 1, end);
}

// The end of the list item that begins at `from`: the next ";" that no backslash escapes.
qsizetype itemEnd(const QByteArray& line, qsizetype from, qsizetype end) {
    while (from < end && line[from] != ';') from += line[from] == '\\' ? 2 : 1;
    return std::min(from, end);
}

// Cuts every item `id` out of the list that begins at `from`, each with the ";" after it.
// Whether one was cut.
bool cutItem(QByteArray& line, qsizetype from, QByteArrayView id) {
    bool cut = false;
    for (;;) {
        const qsizetype end = textEnd(line);
        const qsizetype to = itemEnd(line, from, end);
        const bool last = to == end;
        if (QByteArrayView(line).sliced(from, to - from) == id) {
            line.remove(from, to - from + (last ? 0 : 1));
            cut = true;
        } else {
            from = to + 1;
        }
        if (last) return cut;
    }
}

// Whether the list that begins at `from` holds `id` first and nowhere else.
bool firstAndOnly(const QByteArray& line, qsizetype from, QByteArrayView id) {
    const qsizetype end = textEnd(line);
    const qsizetype to = itemEnd(line, from, end);
    if (QByteArrayView(line).sliced(from, to - from) != id) return false;
    QByteArray rest = line;
    return to == end || !cutItem(rest, to + 1, id);
}

}  // namespace

QByteArray withDefaultApplication(const QByteArray& mimeapps, QByteArrayView type,
                                  QByteArrayView desktopId, bool makeDefault) {
    // The lines without their line ends; whether the last one had one.
    std::vector<QByteArray> lines;
    bool finalLineEnd = true;
    if (!mimeapps.isEmpty()) {
        QList<QByteArray> pieces = mimeapps.split('\n');
        if (mimeapps.endsWith('\n'))
            pieces.removeLast();
        else
            finalLineEnd = false;
        lines.assign(pieces.begin(), pieces.end());
    }
    std::vector<bool> gone(lines.size(), false);

    const QByteArray item = desktopId.toByteArray() + ';';
    bool changed = false;
    bool defaultSet = false;
    std::optional<QByteArray> group;
    qsizetype header = -1;
    qsizetype defaultGroupEnd = -1;  // after the last defaults group's last non-blank line
    std::vector<qsizetype> emptied;  // headers of defaults groups that lost a line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        if (auto name = groupOf(line)) {
            group = std::move(name);
            header = qsizetype(i);
            if (group == kDefaultGroup) defaultGroupEnd = qsizetype(i) + 1;
            continue;
        }
        const bool defaults = group == kDefaultGroup;
        if (defaults && !isBlankLine(line)) defaultGroupEnd = qsizetype(i) + 1;
        if (!defaults && !(makeDefault && group == kRemovedGroup)) continue;
        const std::optional<qsizetype> list = listOf(line, type);
        if (!list) continue;
        if (defaults && makeDefault) {
            defaultSet = true;
            if (firstAndOnly(line, *list, desktopId)) continue;
            cutItem(line, *list, desktopId);
            line.insert(*list, item);
            changed = true;
            continue;
        }
        if (!cutItem(line, *list, desktopId)) continue;
        changed = true;
        if (skipBlanks(line, *list, textEnd(line)) == textEnd(line)) {
            gone[i] = true;
            if (defaults) emptied.push_back(header);
        }
    }

    if (makeDefault && !defaultSet) {
        changed = true;
        QByteArray entry = type.toByteArray() + '=' + item;
        if (defaultGroupEnd >= 0) {
            lines.insert(lines.begin() + defaultGroupEnd, std::move(entry));
            gone.insert(gone.begin() + defaultGroupEnd, false);
        } else {
            // A group of its own at the end, after a blank line.
            if (!lines.empty()) lines.emplace_back();
            lines.push_back('[' + kDefaultGroup.toByteArray() + ']');
            lines.push_back(std::move(entry));
            gone.resize(lines.size(), false);
        }
    }
    if (!changed) return mimeapps;

    // A defaults group left with blank lines only goes, with the blank line before it.
    for (const qsizetype at : emptied) {
        if (gone[at]) continue;
        std::size_t next = at + 1;
        while (next < lines.size() && (gone[next] || isBlankLine(lines[next]))) ++next;
        if (next < lines.size() && !groupOf(lines[next])) continue;
        gone[at] = true;
        qsizetype before = at - 1;
        while (before >= 0 && gone[before]) --before;
        if (before >= 0 && isBlankLine(lines[before])) gone[before] = true;
    }

    QByteArray out;
    bool any = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (gone[i]) continue;
        if (any) out += '\n';
        out += lines[i];
        any = true;
    }
    if (any && finalLineEnd) out += '\n';
    return out;
}

}  // namespace vidora
