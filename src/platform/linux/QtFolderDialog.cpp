#include "platform/linux/QtFolderDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vidora {

namespace {

// The root as the dialog compares it: absolute and clean; empty when the folder does not
// exist, which leaves the dialog without a root.
QString usableRoot(const QString& root) {
    if (root.isEmpty()) return QString();
    const QFileInfo info(root);
    if (!info.isDir()) return QString();
    return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace

bool QtFolderDialog::isWithin(const QString& path, const QString& root) {
    if (root.isEmpty()) return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == root) return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return clean.startsWith(prefix);
}

void QtFolderDialog::configure(QFileDialog& dialog, const FolderDialogRequest& request) {
    const bool includeFiles = request.flags & BrowseFlag::IncludeFiles;
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(includeFiles ? QFileDialog::AnyFile : QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, !includeFiles);
    dialog.setOption(QFileDialog::ReadOnly, !(request.flags & BrowseFlag::UseNewUI));
    const QString root = usableRoot(request.root);
    if (root.isEmpty()) {
        // Without a root the chooser starts at the desktop, the top of the folder tree.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        dialog.setDirectory(QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
        return;
    }
    // Only Qt's own dialog can be held inside a folder.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(root);
    dialog.setSidebarUrls({QUrl::fromLocalFile(root)});
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                     [&dialog, root](const QString& folder) {
                         if (!isWithin(folder, root)) dialog.setDirectory(root);
                     });
}

QString QtFolderDialog::chooseFolder(const FolderDialogRequest& request) {
    if (request.flags & (BrowseFlag::BrowseForComputer | BrowseFlag::BrowseForPrinter))
        return QString();
    QFileDialog dialog(request.owner);
    // Qt's dialog keeps its side bar for the next one: the root must not stay in it.
    const QList<QUrl> sidebar = dialog.sidebarUrls();
    configure(dialog, request);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialog.setSidebarUrls(sidebar);
    if (!accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return QString();
    const QString path = QDir::cleanPath(QFileInfo(chosen.first()).absoluteFilePath());
    if (!isWithin(path, usableRoot(request.root))) return QString();
    // A typed name that names nothing is no choice.
    if (!QFileInfo::exists(path)) return QString();
    return QDir::toNativeSeparators(path);
}

}  // namespace vidora
