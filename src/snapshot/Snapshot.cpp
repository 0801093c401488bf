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
#include <QGuiApplication>
#include <QImage>

#include <optional>
#include <utility>

namespace vidora {

namespace {
constexpr std::uint64_t kMinimumFreeBytes = 10240;
constexpr int kSnapshotKey = 83;  // "S"
constexpr int kWaitMs = 500;
}  // namespace

void MainForm::Snapshot() {
    Platform& platform = program_.platform();
    const AppSettings& settings = program_.appSettings;

    // Only the snapshot folder's drive is asked, whatever the target; a failed query keeps the
    // values of the last one that worked.
    if (const auto available = platform.diskSpace->freeBytesAvailable(settings.snapshotPath))
        freeBytesAvailable = *available;
    if (freeBytesAvailable < kMinimumFreeBytes) {
        platform.messages->show(
            program_.caption(QStringLiteral("036"), QStringLiteral("Insufficient disk space.")),
            program_.caption(QStringLiteral("010"), QStringLiteral("Error")), MessageIcon::Error,
            MessageButtons::Ok);
        return;
    }

    // From here on every failure ends the snapshot quietly.
    // The one exception: a snapshot that could not be written says so.
    try {
        snapshotFailure_.reset();
        stage->setVariable(QStringLiteral("key-snapshot"), kSnapshotKey);
        stage->setVariable(QStringLiteral("key-pressed"), kSnapshotKey);
        platform.waits->sleep(kWaitMs);
        if (const std::optional<SnapshotFailure> failure = std::exchange(snapshotFailure_, {})) {
            reportSnapshotNotWritten(failure->folder, failure->diskFull);
            return;
        }
        if (settings.snapshotTarget <= 0) return;

        const QString folder = stagingFolder;
        const QString name = newestStagedSnapshot(folder);
        if (name.isEmpty()) return;
        const QString file = folder + QLatin1Char('/') + name;

        if (settings.snapshotTarget == 1) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            const QImage picture(file);
            if (picture.isNull()) return;
            clipboard->setImage(picture);
            QFile::remove(file);
        } else if (settings.snapshotTarget == 2) {
            const QImage picture(file);
            if (picture.isNull()) return;
            const QString bitmap = folder + QStringLiteral("/Vidora-Wallpaper.bmp");
            try {
                if (!saveBitmap(picture, bitmap)) return;
            } catch (const FileWriteError& error) {
                qCWarning(lcSnapshot) << "wallpaper bitmap not written:" << error.what();
                reportSnapshotNotWritten(folder, error.diskFull());
                return;
            }
            platform.wallpaper->setDesktopWallpaper(bitmap, settings.wallpaperType);
            QFile::remove(file);
        }
    } catch (...) {
    }
}

void MainForm::reportSnapshotNotWritten(const QString& folder, bool diskFull) {
    const QString text =
        diskFull
            ? program_.caption(QStringLiteral("036"), QStringLiteral("Insufficient disk space."))
            : program_
                  .caption(QStringLiteral("039"),
                           QStringLiteral("The snapshot could not be saved in %1."))
                  .replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder));
    program_.platform().messages->show(
        text, program_.caption(QStringLiteral("010"), QStringLiteral("Error")), MessageIcon::Error,
        MessageButtons::Ok);
}

}  // namespace vidora
