#include "platform/linux/QtFolderDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
    if (root.isEmpty()) return;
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
    configure(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return QString();
    const QString path = QDir::cleanPath(QFileInfo(chosen.first()).absoluteFilePath());
    if (!isWithin(path, usableRoot(request.root))) return QString();
    // A typed name that names nothing is no choice.
    if (!QFileInfo::exists(path)) return QString();
    return QDir::toNativeSeparators(path);
}

}  // namespace vidora
