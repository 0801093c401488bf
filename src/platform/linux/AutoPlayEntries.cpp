#include "platform/linux/AutoPlayEntries.h"

#include "platform/AutoPlay.h"

namespace vidora {

namespace {

QString iconLine(const QString& icon) {
    return icon.isEmpty() ? QString() : QStringLiteral("Icon=") + desktopStringValue(icon) + '\n';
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

}  // namespace vidora
