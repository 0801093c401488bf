/*
 * Backs the capture page of the options dialog with the program's shared state. load reads
 * Capture.ini through the settings store. exampleName builds a still origin from the player's
 * current place and names it against the snapshot folder's present entries. save writes the page's
 * settings and reports a failed write in a message box. It holds only a reference to Program,
 * which must outlive it.
 */
#include "capture/CaptureEdit.h"

#include "app/Program.h"
#include "capture/CaptureLog.h"
#include "capture/CaptureSettingsFile.h"
#include "capture/StillWriter.h"
#include "platform/MessageBoxes.h"
#include "platform/WholeFile.h"
#include "player/PlayerControl.h"
#include "settings/SettingsStore.h"
#include "snapshot/SnapshotFolders.h"
#include "snapshot/SnapshotTaker.h"

#include <QDir>

namespace vidora {

CaptureEdit::CaptureEdit(Program& program) : program_(program) {}

CaptureSettings CaptureEdit::load() const {
    return readCaptureSettings(program_.settingsStore().captureFile());
}

QString CaptureEdit::exampleName(const CaptureSettings& shown) const {
    // The snapshot folder, whatever the target: staged snapshots keep their numbered names, and
    // the wallpaper's folder is not to be made for an example.
    const QString& setting = program_.appSettings.snapshotPath;
    // An empty snapshot setting means the platform's default snapshot folder, so the example uses
    // the same folder a real snapshot would.
    const QString folder =
        setting.isEmpty() ? defaultSnapshotFolder(*program_.platform().folders) : setting;
    PlayerControl& player = program_.player();
    StillOrigin origin;
    origin.discLabel = program_.snapshots().discLabel();
    origin.title = qMax(player.title(), 1);
    // The player's chapter is taken one higher, and anything below 1 becomes 1, as the title does.
    origin.chapter = qMax(player.chapter() + 1, 1);
    // The value is widened before the multiply, so seconds become milliseconds without overflowing
    // an int.
    origin.timeMs = qint64(player.time()) * 1000;
    origin.captured = QDateTime::currentDateTime();
    // The folder's current entries let the example skip names already taken there, as a real
    // snapshot would.
    return nextStillName(shown, origin, folderEntries(folder));
}

bool CaptureEdit::save(const CaptureSettings& shown) {
    const QString file = program_.settingsStore().captureFile();
    // Only FileWriteError is caught here; any other exception leaves save unhandled.
    try {
        writeCaptureSettings(file, shown);
        return true;
    } catch (const FileWriteError& error) {
        qCWarning(lcCapture) << "capture settings not written:" << error.what();
        // The second caption is filled with the file's native path and the cause the write
        // reported.
        program_.platform().messages->show(
            program_.caption(keys::kCaptureSettingsNotSaved) + QChar(13) +
                program_.caption(keys::kFileNotWritten)
                    .arg(QDir::toNativeSeparators(error.file()), error.cause()),
            QStringLiteral("Vidora"), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
}

}  // namespace vidora
