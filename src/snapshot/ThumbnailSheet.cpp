/*
 * Drives a TitleFrameGrabber through one sheet. start resets the state and connects the grabber's
 * signals; onOpened sizes the cells from the frame count; onFrame fills them and reports progress;
 * write composes the sheet and hands it to the program's still sink. The grabber pointer is the
 * running flag, and cancel, write and fail each end through dropGrabber. A failure shows a message
 * box and emits ended with an empty text, while success shows a notice and emits ended with the
 * file.
 */
#include "snapshot/ThumbnailSheet.h"

#include "app/Program.h"
#include "drives/DiscStart.h"
#include "platform/MessageBoxes.h"
#include "platform/WholeFile.h"
#include "playback/FormatTime.h"
#include "player/PlayerControl.h"
#include "player/TitleFrameGrabber.h"
#include "snapshot/SnapshotLog.h"
#include "snapshot/StillSink.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace vidora {

ThumbnailSheet::ThumbnailSheet(Program& program) : program_(program) {}

ThumbnailSheet::~ThumbnailSheet() = default;

bool ThumbnailSheet::start(int columns, int rows, int width) {
    PlayerControl& player = program_.player();
    if (running()) {
        player.showNotice(program_.caption(keys::kCaptureBusy));
        return false;
    }
    // Counts below one become one, so a 0 x 0 request still makes a 1 x 1 sheet; the lambda
    // captures the raised values and turns the title's length into sample times.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    grabber_ = player.grabTitleFrames(
        [columns, rows](qint64 lengthMs) { return sheetSampleTimes(lengthMs, columns, rows); });
    // Without a grabber nothing is connected and running() stays false.
    if (!grabber_) {
        player.showNotice(program_.caption(keys::kSheetNoTitle));
        return false;
    }
    columns_ = columns;
    rows_ = rows;
    // Each column gets at least 32 pixels: 10 columns asked at width 100 give a 320-pixel sheet.
    width_ = std::max(columns * 32, width);
    title_ = player.title();
    lengthMs_ = 0;
    storedSize_ = QSize();
    cells_.clear();
    done_ = 0;
    // The connections come before grabber_->start(), so signals it emits from start are received.
    connect(grabber_.get(), &TitleFrameGrabber::opened, this, &ThumbnailSheet::onOpened);
    connect(grabber_.get(), &TitleFrameGrabber::frameTaken, this, &ThumbnailSheet::onFrame);
    connect(grabber_.get(), &TitleFrameGrabber::finished, this, &ThumbnailSheet::write);
    connect(grabber_.get(), &TitleFrameGrabber::failed, this,
            [this] { fail(program_.caption(keys::kSheetDiscGone)); });
    grabber_->start();
    return true;
}

void ThumbnailSheet::cancel() {
    if (!grabber_) return;
    qCDebug(lcSnapshot) << "thumbnail sheet cancelled";
    dropGrabber();
}

void ThumbnailSheet::dropGrabber() {
    grabber_->cancel();
    // Cuts every connection from the grabber to this sheet, so no frame, finished or failed signal
    // arrives after cancel.
    grabber_->disconnect(this);
    // Not deleted within its own signal: once the event loop is back, or with this object.
    dropped_.push_back(std::move(grabber_));
    QTimer::singleShot(0, this, [this] { dropped_.clear(); });
}

void ThumbnailSheet::onOpened(qint64 lengthMs, QSize storedSize, int count) {
    lengthMs_ = lengthMs;
    storedSize_ = storedSize;
    cells_ = QList<SheetCell>(count);
    // Computed as the grabber's lambda computes it, with the same columns and rows, so it holds
    // the times that were asked for.
    planned_ = sheetSampleTimes(lengthMs, columns_, rows_);
    Q_EMIT progress(0, count);
}

void ThumbnailSheet::onFrame(int index, const QImage& picture, qint64 timeMs) {
    // Also drops any frame that comes before onOpened, while cells_ is still empty.
    if (index < 0 || index >= cells_.size()) return;
    // A negative time means unknown, and the planned time takes its place; planned_.value answers
    // 0 for an index it lacks.
    cells_[index] = {picture, timeMs >= 0 ? timeMs : planned_.value(index)};
    Q_EMIT progress(++done_, int(cells_.size()));
}

void ThumbnailSheet::write() {
    dropGrabber();
    const QString disc = program_.discStart().discName();
    // The duration is in whole seconds: 95500 ms shows as 95 s.
    const SheetTexts texts{
        disc.isEmpty() ? program_.caption(keys::kSheetCaption) : disc,
        program_.caption(keys::kSheetDetails)
            .arg(QString::number(title_), FormatTime(std::int32_t(lengthMs_ / 1000)),
                 QString::number(storedSize_.width()), QString::number(storedSize_.height())),
        program_.caption(keys::kSheetNoPicture)};
    const QImage sheet = composeSheet(cells_, columns_, width_, texts);
    StillOrigin origin;
    origin.discLabel = disc;
    // The title of -1, meaning none known, is recorded as 0.
    origin.title = qMax(title_, 0);
    origin.storedSize = storedSize_;
    origin.displayAspect = sheet.size();
    origin.captured = QDateTime::currentDateTime();
    QString file;
    try {
        file = program_.stillSink(sheet, origin);
    } catch (const FileWriteError& error) {
        qCWarning(lcSnapshot) << "thumbnail sheet not written:" << error.what();
        const QFileInfo where(error.file());
        // A full disk has its own caption; otherwise the message names the folder, either the path
        // itself when it is a folder or the folder holding it.
        fail(error.diskFull() ? program_.caption(keys::kSheetDiskFull)
                              : program_.caption(keys::kSheetNotSaved)
                                    .arg(QDir::toNativeSeparators(where.isDir() ? where.filePath()
                                                                                : where.path())));
        return;
    }
    program_.player().showNotice(
        program_.caption(keys::kSheetSaved)
            .arg(QFileInfo(file).fileName(), QDir::toNativeSeparators(QFileInfo(file).path())));
    Q_EMIT ended(file);
}

void ThumbnailSheet::fail(const QString& text) {
    // The check is needed because write reaches fail after it has already dropped the grabber.
    if (grabber_) dropGrabber();
    program_.platform().messages->show(text, program_.caption(keys::kErrorTitle),
                                       MessageIcon::Error, MessageButtons::Ok);
    Q_EMIT ended(QString());
}

}  // namespace vidora
