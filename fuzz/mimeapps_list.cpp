// The user's mimeapps.list, which every program of the desktop shares, as the Auto Play option
// rewrites it: over any bytes, our default added and removed again gives back every line and
// group of the other programs byte for byte, and GLib, which reads the file for the desktop,
// sees ours added or removed exactly and every other value as it was.
#include "FuzzSupport.h"
#include "platform/linux/MimeAppsList.h"

#include <glib.h>

#include <QList>

#include <map>
#include <optional>
#include <utility>

using namespace vidora;

namespace {

constexpr QByteArrayView kType = "x-content/video-dvd";
constexpr QByteArrayView kOurs = "vidora-autoplay.desktop";
constexpr char kDefaults[] = "Default Applications";
constexpr char kRemoved[] = "Removed Associations";

QByteArray install(const QByteArray& text) {
    return withDefaultApplication(text, kType, kOurs, true);
}
QByteArray uninstall(const QByteArray& text) {
    return withDefaultApplication(text, kType, kOurs, false);
}

// The lines of a text, without their line ends (LF or CR LF).
QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // The piece after the last LF has no line end.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].endsWith('\r')) lines[i].chop(1);
    }
    if (text.isEmpty() || text.endsWith('\n')) lines.removeLast();
    return lines;
}

// A line as GLib reads it: up to a NUL byte, without the blanks around it.
QByteArray readOf(const QByteArray& line) {
    const qsizetype nul = line.indexOf('\0');
    return (nul < 0 ? line : line.left(nul)).trimmed();
}

// Loosely: GLib takes bytes that continue a UTF-8 character after the "]" too.
bool isDefaultsHeader(const QByteArray& line) {
    return readOf(line).startsWith("[Default Applications]");
}

// Whether a defaults group of the file holds nothing but blank lines: adding ours to it and
// removing ours again cannot tell it from a group that adding ours made.
bool hasEmptyDefaultsGroup(const QList<QByteArray>& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isDefaultsHeader(lines[i])) continue;
        qsizetype next = i + 1;
        while (next < lines.size() && readOf(lines[next]).isEmpty()) ++next;
        if (next == lines.size() || readOf(lines[next]).startsWith('[')) return true;
    }
    return false;
}

// Whether `after` is `before` with some lines taken out, each blank or a defaults header.
bool lostOnlyEmptyDefaultsGroups(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    qsizetype a = 0;
    for (const QByteArray& line : before) {
        if (a < after.size() && after[a] == line) {
            ++a;
        } else if (!readOf(line).isEmpty() && !isDefaultsHeader(line)) {
            return false;
        }
    }
    return a == after.size();
}

// Every value of a key file as GLib reads it, by group and key.
using Values = std::map<std::pair<QByteArray, QByteArray>, QByteArray>;

std::optional<Values> glibValues(const QByteArray& text) {
    GKeyFile* file = g_key_file_new();
    std::optional<Values> values;
    if (g_key_file_load_from_data(file, text.constData(), gsize(text.size()), G_KEY_FILE_NONE,
                                  nullptr)) {
        values.emplace();
        gchar** groups = g_key_file_get_groups(file, nullptr);
        for (gchar** group = groups; *group != nullptr; ++group) {
            gchar** keys = g_key_file_get_keys(file, *group, nullptr, nullptr);
            for (gchar** key = keys; keys != nullptr && *key != nullptr; ++key) {
                gchar* value = g_key_file_get_value(file, *group, *key, nullptr);
                (*values)[{*group, *key}] = value;
                g_free(value);
            }
            g_strfreev(keys);
        }
        g_strfreev(groups);
    }
    g_key_file_unref(file);
    return values;
}

// The programs GLib reads for our type in `group`, ours left out; and how often ours is there
// and whether first. None when the file has the key but GLib cannot read it as a list (an
// escape it does not know): the desktop has no default there, and adding ours cannot mend it.
struct List {
    QList<QByteArray> others;
    int ours = 0;
    bool oursFirst = false;
};

std::optional<List> glibList(const QByteArray& text, const char* group) {
    GKeyFile* file = g_key_file_new();
    const QByteArray type = kType.toByteArray();
    FUZZ_CHECK(g_key_file_load_from_data(file, text.constData(), gsize(text.size()),
                                         G_KEY_FILE_NONE, nullptr));
    std::optional<List> list;
    GError* error = nullptr;
    gchar** ids = g_key_file_get_string_list(file, group, type.constData(), nullptr, &error);
    if (error == nullptr || error->code == G_KEY_FILE_ERROR_KEY_NOT_FOUND ||
        error->code == G_KEY_FILE_ERROR_GROUP_NOT_FOUND) {
        list.emplace();
        for (gchar** id = ids; ids != nullptr && *id != nullptr; ++id) {
            if (kOurs == *id) {
                if (id == ids) list->oursFirst = true;
                ++list->ours;
            } else {
                // GLib drops the blanks at the start of a list, so an item's own leading blanks
                // are lost when ours before it goes (and a list left blank goes whole): no
                // program's id begins with a blank, and an empty item names none.
                QByteArray other(*id);
                while (!other.isEmpty() && g_ascii_isspace(other.front())) other.remove(0, 1);
                if (!other.isEmpty() && other != kOurs) list->others.append(other);
            }
        }
    }
    if (error != nullptr) g_error_free(error);
    g_strfreev(ids);
    g_key_file_unref(file);
    return list;
}

// Every value but those of our type in the defaults and the removed associations.
Values othersOf(Values values) {
    values.erase({kDefaults, kType.toByteArray()});
    values.erase({kRemoved, kType.toByteArray()});
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray before = fuzz::bytesOf(data, size);
    const QByteArray installed = install(before);
    const QByteArray removed = uninstall(before);

    // Doing it again changes nothing.
    FUZZ_CHECK(install(installed) == installed);
    FUZZ_CHECK(uninstall(removed) == removed);

    // A file that never named us comes back byte for byte, but for a defaults group that held
    // nothing at all; removing us from it changes no byte.
    if (!before.contains(kOurs)) {
        FUZZ_CHECK(removed == before);
        const QByteArray back = uninstall(installed);
        if (hasEmptyDefaultsGroup(linesOf(before)))
            FUZZ_CHECK(lostOnlyEmptyDefaultsGroups(linesOf(before), linesOf(back)));
        else
            FUZZ_CHECK(back == before);
    }

    // What GLib reads, for a file it can read at all.
    const std::optional<Values> original = glibValues(before);
    if (!original) return 0;
    const std::optional<Values> installedValues = glibValues(installed);
    const std::optional<Values> removedValues = glibValues(removed);
    FUZZ_CHECK(installedValues && removedValues);
    FUZZ_CHECK(othersOf(*installedValues) == othersOf(*original));
    FUZZ_CHECK(othersOf(*removedValues) == othersOf(*original));

    // Installed: ours first and once in the defaults, the other programs after it as they
    // were; nobody's removal of ours is left. Removed: ours gone from the defaults, everything
    // else as it was.
    if (const std::optional<List> defaults = glibList(before, kDefaults)) {
        const std::optional<List> withUs = glibList(installed, kDefaults);
        FUZZ_CHECK(withUs && withUs->oursFirst && withUs->ours == 1);
        FUZZ_CHECK(withUs->others == defaults->others);
        // A line that held ours alone goes, and GLib then reads a line of the type before it,
        // if the file has one: what the user had set before ours comes back.
        const std::optional<List> withoutUs = glibList(removed, kDefaults);
        const bool oursAlone = defaults->ours > 0 && defaults->others.isEmpty();
        FUZZ_CHECK(oursAlone || withoutUs);
        if (withoutUs) FUZZ_CHECK(withoutUs->ours == 0);
        if (!oursAlone) FUZZ_CHECK(withoutUs->others == defaults->others);
    }
    if (const std::optional<List> removals = glibList(before, kRemoved)) {
        const std::optional<List> withUs = glibList(installed, kRemoved);
        const bool oursAlone = removals->ours > 0 && removals->others.isEmpty();
        FUZZ_CHECK(oursAlone || withUs);
        if (withUs) FUZZ_CHECK(withUs->ours == 0);
        if (!oursAlone) FUZZ_CHECK(withUs->others == removals->others);
        const std::optional<List> withoutUs = glibList(removed, kRemoved);
        FUZZ_CHECK(withoutUs && withoutUs->ours == removals->ours &&
                   withoutUs->others == removals->others);
    }
    return 0;
}
