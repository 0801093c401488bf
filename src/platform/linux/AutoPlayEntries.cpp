/*
 * Builds the texts of the two desktop files that register the program for DVD-Video discs, and the
 * escaping they need. desktopStringValue escapes any string key, while desktopExecArgument quotes
 * one Exec argument and then passes it through desktopStringValue, so every Exec argument is
 * escaped twice, in that order. execLine and iconLine supply the lines both entries share, and
 * desktopEntryPath decides beforehand whether an executable path can appear in an entry at all.
 */
#include "platform/linux/AutoPlayEntries.h"

#include "platform/AutoPlay.h"

namespace vidora {

namespace {

// An empty icon gives no line at all rather than an Icon key with an empty value.
QString iconLine(const QString& icon) {
    return icon.isEmpty() ? QString() : QStringLiteral("Icon=") + desktopStringValue(icon) + '\n';
}

// The executable is handed to /bin/sh as $0, and the field code (%f or %d) follows as the
// remaining arguments, so the path is never the first word of Exec.
QString execLine(const QString& executable, const char* field) {
    // The shell's script runs its first argument with the others.
    const QString script = QStringLiteral("exec \"$0\" \"$@\"");
    return QStringLiteral("Exec=/bin/sh -c ") + desktopExecArgument(script) + ' ' +
           desktopExecArgument(executable) + ' ' + QLatin1String(field) + '\n';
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

QString desktopExecArgument(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        // Example: a"b% becomes "a\"b%%" here, and desktopStringValue then doubles the backslash,
        // so the key holds "a\\"b%%".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return desktopStringValue(quoted);
}

std::optional<QString> desktopEntryPath(const QByteArray& path) {
    const QString text = QString::fromUtf8(path);
    // Bytes that are no UTF-8 come back as U+FFFD, which encodes differently.
    if (path.isEmpty() || text.toUtf8() != path) return std::nullopt;
    // Bytes 0x00 to 0x1f and 0x7f are rejected; every byte of a multi-byte UTF-8 character is 0x80
    // or above, so non-ASCII characters pass.
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;
    }
    return text;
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
           iconLine(icon) + QStringLiteral("TryExec=") + desktopStringValue(executable) + '\n' +
           execLine(executable, "%f") +
           QStringLiteral(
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
           iconLine(icon) + execLine(executable, "%d");
}

}  // namespace vidora
