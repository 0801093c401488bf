#include "platform/linux/AutoPlayEntries.h"

#include "platform/AutoPlay.h"

#include <QStringList>

namespace vidora {

namespace {

const QString kDefaultGroup = QStringLiteral("Default Applications");
const QString kRemovedGroup = QStringLiteral("Removed Associations");

QString iconLine(const QString& icon) {
    return icon.isEmpty() ? QString() : QStringLiteral("Icon=") + desktopStringValue(icon) + '\n';
}

// A line "[Group]" names its group; anything else gives an empty text.
QString groupOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']')) return {};
    return trimmed.mid(1, trimmed.size() - 2);
}

QString keyOf(const QString& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QStringList listOf(const QString& line) {
    QStringList ids = line.mid(line.indexOf('=') + 1).split(';', Qt::SkipEmptyParts);
    for (QString& id : ids) id = id.trimmed();
    ids.removeAll(QString());
    return ids;
}

// Taking our line out may leave the defaults' group empty (installing made it): it goes too,
// with the blank line before it.
void dropEmptyDefaultGroups(QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (groupOf(lines[i]) != kDefaultGroup) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end].trimmed().isEmpty()) ++end;
        if (end < lines.size() && groupOf(lines[end]).isNull()) continue;
        qsizetype begin = i;
        if (begin > 0 && lines[begin - 1].trimmed().isEmpty()) --begin;
        lines.remove(begin, i + 1 - begin);
        i = begin - 1;
    }
}

}  // namespace

QString desktopStringValue(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString desktopExecProgram(const QString& program) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return desktopStringValue(quoted);
}

QString autoPlayDesktopEntry(const QString& executable, const QString& icon) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Version=1.4\n"
               "Name=%1\n"
               "GenericName=DVD Player\n"
               "Comment=%2\n")
               .arg(QLatin1String(autoplay::kProvider), QLatin1String(autoplay::kActionText)) +
           iconLine(icon) + QStringLiteral("TryExec=") + desktopStringValue(executable) +
           QStringLiteral("\nExec=") + desktopExecProgram(executable) +
           QStringLiteral(
               " %f\n"
               "Terminal=false\n"
               "NoDisplay=true\n"
               "Categories=AudioVideo;Video;Player;\n"
               "MimeType=x-content/video-dvd;\n");
}

QString driveActionEntry(const QString& executable, const QString& icon) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Service\n"
               "X-KDE-Solid-Predicate=OpticalDisc.availableContent & 'VideoDvd'\n"
               "Actions=play;\n"
               "\n"
               "[Desktop Action play]\n"
               "Name=%1\n")
               .arg(QLatin1String(autoplay::kDriveVerbText)) +
           iconLine(icon) + QStringLiteral("Exec=") + desktopExecProgram(executable) +
           QStringLiteral(" %d\n");
}

QString withDefaultApplication(const QString& mimeapps, const QString& type,
                               const QString& desktopId, bool makeDefault) {
    QStringList lines = mimeapps.split('\n');
    // split() gives one empty piece after a final line break: it is no line of the file.
    if (mimeapps.isEmpty() || mimeapps.endsWith('\n')) lines.removeLast();

    QString group;
    qsizetype defaultGroupEnd = -1;  // after the group's header or its last line
    bool defaultSet = false;
    bool changed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = groupOf(lines[i]);
        if (!name.isNull()) {
            group = name;
            if (group == kDefaultGroup) defaultGroupEnd = i + 1;
            continue;
        }
        if (group == kDefaultGroup && !lines[i].trimmed().isEmpty()) defaultGroupEnd = i + 1;
        const bool defaults = group == kDefaultGroup;
        const bool removed = group == kRemovedGroup && makeDefault;
        if ((!defaults && !removed) || keyOf(lines[i]) != type) continue;

        const QStringList old = listOf(lines[i]);
        QStringList ids = old;
        ids.removeAll(desktopId);
        if (defaults && makeDefault) {
            ids.prepend(desktopId);
            defaultSet = true;
        }
        if (ids == old) continue;
        changed = true;
        if (ids.isEmpty()) {
            lines.removeAt(i);
            if (defaultGroupEnd > i) --defaultGroupEnd;
            --i;
        } else {
            lines[i] = type + '=' + ids.join(';') + ';';
        }
    }

    if (makeDefault && !defaultSet) {
        changed = true;
        const QString line = type + '=' + desktopId + ';';
        if (defaultGroupEnd >= 0) {
            lines.insert(defaultGroupEnd, line);
        } else {
            // A group of its own after whatever the file held, parted by a blank line.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
            lines.append(QLatin1Char('[') + kDefaultGroup + QLatin1Char(']'));
            lines.append(line);
        }
    }
    if (!changed) return mimeapps;
    if (!makeDefault) dropEmptyDefaultGroups(lines);
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

}  // namespace vidora
