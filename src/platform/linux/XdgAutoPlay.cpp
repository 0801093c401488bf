/*
 * Installs and removes the per-user DVD autoplay handler. Install writes the program's icon (when
 * the application has a window icon), the application entry and the drive action, then makes our
 * id the default for the DVD content type in mimeapps.list. Remove withdraws that default first
 * and then deletes the three files. Write failures are only logged and do not stop the later
 * steps, so install returns true whenever a desktop entry can name the program path.
 */
#include "platform/linux/XdgAutoPlay.h"

#include "platform/BaseFolders.h"
#include "platform/WholeFile.h"
#include "platform/linux/AutoPlayEntries.h"
#include "platform/linux/DesktopLog.h"
#include "platform/linux/MimeAppsList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace vidora {

namespace {

constexpr QByteArrayView kContentType = "x-content/video-dvd";

struct Places {
    QString entry;
    QString action;
    QString icon;
    QString mimeapps;
};

Places places() {
    const QString data = userDataHome();
    const QString config = userConfigHome();
    const QString id = QLatin1String(XdgAutoPlay::kDesktopId);
    QString base = id;
    // sizeof counts the terminating NUL, hence the minus one. This chops 8 characters, so
    // "vidora-autoplay.desktop" becomes "vidora-autoplay", the icon's file name.
    base.chop(int(sizeof(".desktop")) - 1);
    return {data + QStringLiteral("/applications/") + id,
            data + QStringLiteral("/solid/actions/") + id,
            data + QStringLiteral("/icons/hicolor/256x256/apps/") + base + QStringLiteral(".png"),
            config + QStringLiteral("/mimeapps.list")};
}

// Results are not examined beyond the log.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcDesktop) << "could not make the folder of" << path;
        return false;
    }
    try {
        writeWholeFile(path, bytes);
        return true;
    } catch (const FileWriteError& error) {
        qCWarning(lcDesktop) << error.what();
        return false;
    }
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty, so a user without a mimeapps.list starts from
    // nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void updateDefault(const QString& mimeapps, bool makeDefault) {
    const QByteArray old = readAll(mimeapps);
    const QByteArray updated =
        withDefaultApplication(old, kContentType, XdgAutoPlay::kDesktopId, makeDefault);
    if (updated == old) return;
    // Taking our line out of a file that held nothing else leaves no file, as before.
    if (updated.isEmpty()) {
        // An empty result means the file held only our default, so the file is deleted rather than
        // written empty.
        if (!QFile::remove(mimeapps)) qCWarning(lcDesktop) << "could not remove" << mimeapps;
        return;
    }
    writeWhole(mimeapps, updated);
}

QByteArray iconBytes() {
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.pixmap(256, 256).save(&buffer, "PNG");
    return png;
}

}  // namespace

bool XdgAutoPlay::install(const QByteArray& executablePath) {
    const std::optional<QString> executable = desktopEntryPath(executablePath);
    if (!executable) {
        qCWarning(lcDesktop) << "no desktop entry can name the program" << executablePath;
        return false;
    }
    const Places at = places();
    QString icon;
    const QByteArray png = iconBytes();
    // The entries name the icon only once its file is in place; otherwise they get an empty icon.
    if (!png.isEmpty() && writeWhole(at.icon, png)) icon = at.icon;
    writeWhole(at.entry, autoPlayDesktopEntry(*executable, icon).toUtf8());
    writeWhole(at.action, driveActionEntry(*executable, icon).toUtf8());
    // The default is set last, after the entry it points to has been written.
    updateDefault(at.mimeapps, true);
    return true;
}

void XdgAutoPlay::remove() {
    const Places at = places();
    // The default is withdrawn before the entry it names is deleted.
    updateDefault(at.mimeapps, false);
    for (const QString& file : {at.entry, at.action, at.icon}) {
        // Files that are already gone are skipped without a warning.
        if (QFile::exists(file) && !QFile::remove(file))
            qCWarning(lcDesktop) << "could not remove" << file;
    }
}

}  // namespace vidora
