#include "snapshot/SnapshotTaker.h"

#include "app/Program.h"
#include "capture/CaptureSettingsFile.h"
#include "capture/StillMetadata.h"
#include "drives/DiscStart.h"
#include "platform/DiskSpace.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"
#include "platform/UserFolders.h"
#include "platform/Waits.h"
#include "platform/Wallpaper.h"
#include "platform/WholeFile.h"
#include "player/PlayerControl.h"
#include "settings/SettingsStore.h"
#include "snapshot/SnapshotFolders.h"
#include "snapshot/SnapshotLog.h"
#include "snapshot/StagedSnapshots.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace vidora {

namespace {
constexpr std::uint64_t kMinimumFreeBytes = 10240;
}  // namespace

SnapshotTaker::SnapshotTaker(Program& program) : program_(program) {
    connect(&program_.player(), &PlayerControl::snapshotNotWritten, this,
            [this](const QString& folder, bool diskFull) {
                failure_ = Failure{folder, diskFull};
            });
    connect(&program_.discStart(), &DiscStart::discNamed, this,
            [this](const QString&, const QString& name) { discLabel_ = name; });
}

QString SnapshotTaker::destination() const {
    const AppSettings& settings = program_.appSettings;
    const UserFolders& folders = *program_.platform().folders;
    switch (settings.snapshotTarget) {
        case SnapshotTarget::Clipboard:
            return folders.tempFolder();
        case SnapshotTarget::Wallpaper:
            return folders.wallpaperFolder();
        default:
            return settings.snapshotPath.isEmpty() ? defaultSnapshotFolder(folders)
                                                   : settings.snapshotPath;
    }
}

void SnapshotTaker::take() {
    Platform& platform = program_.platform();
    PlayerControl& stage = program_.player();
    const AppSettings& settings = program_.appSettings;
    const bool staged = settings.snapshotTarget == SnapshotTarget::Clipboard ||
                        settings.snapshotTarget == SnapshotTarget::Wallpaper;

    // The folder is the one the settings name now, whatever the open disc was started with.
    const QString folder = destination();
    if (folder.isEmpty()) {
        qCInfo(lcSnapshot) << "no folder for snapshots of target" << settings.snapshotTarget;
        showError(program_.caption(keys::kSnapshotNoFolder));
        return;
    }
    if (!QFileInfo::exists(folder)) {
        qCInfo(lcSnapshot) << "the snapshot folder does not exist:" << folder;
        showError(program_.caption(keys::kSnapshotFolderMissing)
                      .replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder)));
        return;
    }
    // Free space is asked of the folder the file goes to. A query that answers nothing refuses
    // nothing: the write itself says whether the disk was full.
    const std::optional<std::uint64_t> available = platform.diskSpace->freeBytesAvailable(folder);
    if (!available) qCInfo(lcSnapshot) << "free space unknown in" << folder;
    if (available && *available < kMinimumFreeBytes) {
        qCInfo(lcSnapshot) << *available << "bytes free in" << folder;
        showError(program_.caption(keys::kInsufficientDiskSpace));
        return;
    }

    // From here on a failure ends the snapshot with no message box, but a short notice over
    // the video says where the picture went, or that it went nowhere. A snapshot that could not
    // be written is the one exception: it says so in a message.
    try {
        failure_.reset();
        stage.setSnapshotFolder(folder);
        // The capture settings as the file holds them now. A picture staged for the clipboard or
        // the wallpaper keeps its numbered name, by which a disc start clears what was left.
        CaptureSettings capture = readCaptureSettings(program_.settingsStore().captureFile());
        if (staged) capture.names = StillNames::Sequential;
        // A wallpaper is shown as the viewer sees the frame.
        if (settings.snapshotTarget == SnapshotTarget::Wallpaper)
            capture.size = StillSize::AsViewed;
        stage.setCapture(capture, discLabel_);
        stage.takeSnapshot();
        platform.waits->sleep(kBlockingWaitMs);
        if (const std::optional<Failure> failure = std::exchange(failure_, {})) {
            reportNotWritten(failure->folder, failure->diskFull);
            return;
        }
        // The file this snapshot wrote: never another one that happens to sort after it.
        const QString file = stage.lastSnapshot();
        if (file.isEmpty()) {
            qCInfo(lcSnapshot) << "the player wrote no picture into" << folder;
            stage.showNotice(failureNotice(folder));
            return;
        }
        if (!staged) {
            // A click on the notice, or the key O while it shows, opens the folder.
            const QString shownIn = QFileInfo(file).path();
            stage.showActionNotice(
                program_.caption(keys::kSnapshotSaved)
                    .arg(QFileInfo(file).fileName(), QDir::toNativeSeparators(shownIn)),
                program_.caption(keys::kOpenSnapshotFolder), [this, shownIn] {
                    // A file address, so that no folder name reads as an option of the opener.
                    program_.platform().shellOpen->open(
                        QUrl::fromLocalFile(shownIn).toString(QUrl::FullyEncoded),
                        ShellWindow::Normal, nullptr);
                });
            return;
        }

        const QImage picture(file);
        if (picture.isNull()) {
            qCInfo(lcSnapshot) << "cannot read the staged picture" << file;
            stage.showNotice(program_.caption(keys::kSnapshotNoPicture));
            return;
        }
        if (settings.snapshotTarget == SnapshotTarget::Clipboard) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            // The picture, and for a text field the description its metadata holds.
            auto* data = new QMimeData;
            data->setImageData(picture);
            if (const QString text = readStillDescription(file); !text.isEmpty())
                data->setText(text);
            clipboard->setMimeData(data);
            QFile::remove(file);
            stage.showNotice(program_.caption(keys::kSnapshotCopied));
        } else {
            const QString bitmap = folder + QStringLiteral("/Vidora-Wallpaper.bmp");
            try {
                if (!saveBitmap(picture, bitmap)) {
                    qCInfo(lcSnapshot) << "cannot write the wallpaper bitmap" << bitmap;
                    stage.showNotice(failureNotice(folder));
                    return;
                }
            } catch (const FileWriteError& error) {
                qCWarning(lcSnapshot) << "wallpaper bitmap not written:" << error.what();
                reportNotWritten(folder, error.diskFull());
                return;
            }
            platform.wallpaper->setDesktopWallpaper(bitmap, settings.wallpaperType);
            QFile::remove(file);
            stage.showNotice(program_.caption(keys::kSnapshotWallpaper));
        }
    } catch (const std::exception& error) {
        qCInfo(lcSnapshot) << "the snapshot failed:" << error.what();
    } catch (...) {
        qCInfo(lcSnapshot) << "the snapshot failed";
    }
}

void SnapshotTaker::reportNotWritten(const QString& folder, bool diskFull) {
    showError(diskFull ? program_.caption(keys::kInsufficientDiskSpace)
                       : program_.caption(keys::kSnapshotNotSaved)
                             .replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder)));
}

void SnapshotTaker::showError(const QString& text) {
    program_.platform().messages->show(text, program_.caption(keys::kErrorTitle),
                                       MessageIcon::Error, MessageButtons::Ok);
}

QString SnapshotTaker::failureNotice(const QString& folder) const {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return program_.caption(keys::kSnapshotNotWritable).arg(QDir::toNativeSeparators(folder));
    return program_.caption(keys::kSnapshotNoPicture);
}

}  // namespace vidora
