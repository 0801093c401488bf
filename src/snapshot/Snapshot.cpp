// Snapshots: the player writes the frame on screen as a JPEG file; for the clipboard and the
// wallpaper the program then takes the newest staged file and delivers it.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/DiskSpace.h"
#include "platform/MessageBoxes.h"
#include "platform/Waits.h"
#include "platform/Wallpaper.h"
#include "platform/WholeFile.h"
#include "platform/player/PlayerControl.h"
#include "snapshot/SnapshotLog.h"
#include "snapshot/StagedSnapshots.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <exception>
#include <optional>
#include <utility>

namespace vidora {

namespace {
// Below this many bytes (10 KiB) on the snapshot folder's drive, the snapshot is refused with a
// message before the player is asked for anything.
constexpr std::uint64_t kMinimumFreeBytes = 10240;
// Snapshot() writes this same code into both the key-snapshot and the key-pressed variables of the
// stage.
constexpr int kSnapshotKey = 83;  // "S"
}  // namespace

// Asks the player for the frame through those key variables and waits kBlockingWaitMs. It then
// reads the outcome in order: a failure recorded meanwhile in snapshotFailure_, else the file the
// player wrote, else the newest staged picture for the clipboard or wallpaper.
void MainForm::Snapshot() {
    Platform& platform = program_.platform();
    const AppSettings& settings = program_.appSettings;

    // Only the snapshot folder's drive is asked, whatever the target; a failed query keeps the
    // values of the last one that worked.
    if (const auto available = platform.diskSpace->freeBytesAvailable(settings.snapshotPath))
        freeBytesAvailable = *available;
    if (freeBytesAvailable < kMinimumFreeBytes) {
        qCInfo(lcSnapshot) << freeBytesAvailable << "bytes free in" << settings.snapshotPath;
        platform.messages->show(program_.caption(keys::kInsufficientDiskSpace),
                                program_.caption(keys::kErrorTitle), MessageIcon::Error,
                                MessageButtons::Ok);
        return;
    }

    // From here on a failure ends the snapshot with no message box, but a short notice over
    // the video says where the picture went, or that it went nowhere. A snapshot that could not
    // be written is the one exception: it says so in a message.
    try {
        // Cleared first so that a failure left over from an earlier snapshot is not reported for
        // this one.
        snapshotFailure_.reset();
        stage->setVariable(QStringLiteral("key-snapshot"), kSnapshotKey);
        stage->setVariable(QStringLiteral("key-pressed"), kSnapshotKey);
        // Only a failure recorded before this wait ends is seen by the check below.
        platform.waits->sleep(kBlockingWaitMs);
        // std::exchange reads and clears the failure in one step, so it is reported only once.
        if (const std::optional<SnapshotFailure> failure = std::exchange(snapshotFailure_, {})) {
            reportSnapshotNotWritten(failure->folder, failure->diskFull);
            return;
        }
        // Every target up to File writes into the snapshot folder; the notice names the file, or
        // says why there is none.
        if (settings.snapshotTarget <= SnapshotTarget::File) {
            const QString written = stage->lastSnapshot();
            stage->showNotice(
                written.isEmpty()
                    ? snapshotFailure(settings.snapshotPath)
                    : program_.caption(keys::kSnapshotSaved).arg(QFileInfo(written).fileName()));
            return;
        }
        // Targets past Wallpaper end here with no notice.
        if (settings.snapshotTarget > SnapshotTarget::Wallpaper) return;

        const QString folder = stagingFolder;
        const QString name = newestStagedSnapshot(folder);
        if (name.isEmpty()) {
            qCInfo(lcSnapshot) << "the player staged no picture in" << folder;
            stage->showNotice(snapshotFailure(folder));
            return;
        }
        const QString file = folder + QLatin1Char('/') + name;

        if (settings.snapshotTarget == SnapshotTarget::Clipboard) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            // Cleared before the staged file is read, so a picture that cannot be read leaves the
            // clipboard empty rather than holding an older one.
            clipboard->clear();
            const QImage picture(file);
            if (picture.isNull()) {
                qCInfo(lcSnapshot) << "cannot read the staged picture" << file;
                stage->showNotice(program_.caption(keys::kSnapshotNoPicture));
                return;
            }
            clipboard->setImage(picture);
            // The staged file is removed only once delivered; after a failure it stays in the
            // staging folder.
            QFile::remove(file);
            stage->showNotice(program_.caption(keys::kSnapshotCopied));
        } else {
            const QImage picture(file);
            if (picture.isNull()) {
                qCInfo(lcSnapshot) << "cannot read the staged picture" << file;
                stage->showNotice(program_.caption(keys::kSnapshotNoPicture));
                return;
            }
            // The same fixed name for every wallpaper snapshot, in the staging folder.
            const QString bitmap = folder + QStringLiteral("/Vidora-Wallpaper.bmp");
            try {
                // saveBitmap fails in two ways: false gives a notice, and a FileWriteError gives a
                // message box that tells a full disk apart from a folder that took nothing.
                if (!saveBitmap(picture, bitmap)) {
                    qCInfo(lcSnapshot) << "cannot write the wallpaper bitmap" << bitmap;
                    stage->showNotice(snapshotFailure(folder));
                    return;
                }
            } catch (const FileWriteError& error) {
                qCWarning(lcSnapshot) << "wallpaper bitmap not written:" << error.what();
                reportSnapshotNotWritten(folder, error.diskFull());
                return;
            }
            platform.wallpaper->setDesktopWallpaper(bitmap, settings.wallpaperType);
            QFile::remove(file);
            stage->showNotice(program_.caption(keys::kSnapshotWallpaper));
        }
    } catch (const std::exception& error) {
        qCInfo(lcSnapshot) << "the snapshot failed:" << error.what();
    } catch (...) {
        qCInfo(lcSnapshot) << "the snapshot failed";
    }
}

// A full disk takes precedence; otherwise replace() puts the folder, with native separators, at
// every %1 of the caption.
void MainForm::reportSnapshotNotWritten(const QString& folder, bool diskFull) {
    const QString text = diskFull
                             ? program_.caption(keys::kInsufficientDiskSpace)
                             : program_.caption(keys::kSnapshotNotSaved)
                                   .replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder));
    program_.platform().messages->show(text, program_.caption(keys::kErrorTitle),
                                       MessageIcon::Error, MessageButtons::Ok);
}

// Tells a folder that is missing, not a folder, or not writable (named in the notice) apart from
// one that could take the file yet yielded no picture.
QString MainForm::snapshotFailure(const QString& folder) const {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return program_.caption(keys::kSnapshotNotWritable).arg(QDir::toNativeSeparators(folder));
    return program_.caption(keys::kSnapshotNoPicture);
}

}  // namespace vidora
