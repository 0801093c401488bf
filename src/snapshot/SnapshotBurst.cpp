#include "snapshot/SnapshotBurst.h"

#include "app/Program.h"
#include "capture/StillWriter.h"
#include "drives/DiscStart.h"
#include "platform/MessageBoxes.h"
#include "platform/WholeFile.h"
#include "snapshot/SnapshotLog.h"
#include "snapshot/StillSink.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vidora {

namespace {
// After a pause the engine still shows a frame or two: the picture stands once no other
// followed it for this long.
constexpr int kSettleMs = 400;
// A step that shows no different picture within this time showed a frame that looks like the
// one before (a still scene): that picture is the next frame.
constexpr int kSamePictureMs = 2000;
// So many such steps in a row: the title has ended, or the disc is gone.
constexpr int kMostSamePictures = 3;
}  // namespace

SnapshotBurst::SnapshotBurst(Program& program) : program_(program), player_(program.player()) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    samePicture_.setSingleShot(true);
    samePicture_.setInterval(kSamePictureMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        settling_ = false;
        capture(player_.stillFrame());
    });
    connect(&samePicture_, &QTimer::timeout, this, [this] {
        if (++samePictures_ >= kMostSamePictures) {
            qCInfo(lcSnapshot) << "the burst's steps show no new picture";
            finish();
            return;
        }
        capture(player_.stillFrame());
    });
    connect(&player_, &PlayerControl::videoFrame, this, &SnapshotBurst::onVideoFrame);
}

void SnapshotBurst::start(int length, StillSize size) {
    if (running_) {
        player_.showNotice(program_.caption(keys::kCaptureBusy));
        return;
    }
    const StillFrame still = player_.stillFrame();
    if (still.picture.isNull()) {
        player_.showNotice(program_.caption(keys::kCaptureNothing));
        return;
    }
    running_ = true;
    wanted_ = std::clamp(length, kMinimumLength, kMaximumLength);
    size_ = size;
    written_ = 0;
    lastFrame_ = still.number;
    samePictures_ = 0;
    folder_.clear();
    if (player_.playing()) {
        // The first frame is the one the pause leaves on screen.
        player_.pause();
        settling_ = true;
        settle_.start();
        return;
    }
    capture(still);
}

void SnapshotBurst::onVideoFrame() {
    if (!running_) return;
    const StillFrame still = player_.stillFrame();
    if (settling_) {
        if (still.number != lastFrame_) settle_.start();
        lastFrame_ = still.number;
        return;
    }
    // Playback went on, or another frame came that no step asked for: the frames would no
    // longer follow each other.
    if (player_.playing()) {
        qCInfo(lcSnapshot) << "playback went on during the burst";
        finish();
        return;
    }
    if (still.picture.isNull() || still.number == lastFrame_) return;
    samePictures_ = 0;
    capture(still);
}

void SnapshotBurst::capture(const StillFrame& still) {
    samePicture_.stop();
    if (!running_) return;
    if (still.picture.isNull()) {
        finish();
        return;
    }
    StillOrigin origin;
    origin.discLabel = program_.discStart().discName();
    // The engine counts a disc's menu as title 0, so its titles keep the disc's own numbers.
    origin.title = qMax(still.title, 0);
    origin.chapter = still.chapter < 0 ? 0 : still.chapter + 1;
    origin.timeMs = still.timeMs;
    origin.storedSize = still.storedSize;
    origin.displayAspect = still.picture.size();
    origin.captured = QDateTime::currentDateTime();
    try {
        const QString file = program_.stillSink(
            still.stored.isNull() ? still.picture
                                  : stillPicture(still.stored, still.sampleAspect, size_),
            origin);
        folder_ = QFileInfo(file).path();
    } catch (const FileWriteError& error) {
        qCWarning(lcSnapshot) << "burst frame" << written_ + 1 << "not written:" << error.what();
        folder_ = QFileInfo(error.file()).isDir() ? error.file() : QFileInfo(error.file()).path();
        failWrite(error.diskFull());
        return;
    }
    ++written_;
    lastFrame_ = still.number;
    if (written_ == wanted_) {
        finish();
        return;
    }
    samePicture_.start();
    player_.nextFrame();
}

void SnapshotBurst::finish() {
    if (!running_) return;
    running_ = settling_ = false;
    settle_.stop();
    samePicture_.stop();
    const QString folder = QDir::toNativeSeparators(folder_);
    if (written_ == wanted_) {
        player_.showNotice(
            program_.caption(keys::kBurstSaved).arg(QString::number(written_), folder));
    } else if (written_ > 0) {
        player_.showNotice(program_.caption(keys::kBurstCutShort)
                               .arg(QString::number(written_), QString::number(wanted_), folder));
    } else {
        player_.showNotice(program_.caption(keys::kCaptureNothing));
    }
    Q_EMIT ended(written_);
}

void SnapshotBurst::failWrite(bool diskFull) {
    running_ = settling_ = false;
    settle_.stop();
    samePicture_.stop();
    const QString text = program_.caption(diskFull ? keys::kBurstDiskFull : keys::kBurstNotSaved)
                             .arg(QString::number(written_), QString::number(wanted_),
                                  QDir::toNativeSeparators(folder_));
    program_.platform().messages->show(text, program_.caption(keys::kErrorTitle),
                                       MessageIcon::Error, MessageButtons::Ok);
    Q_EMIT ended(written_);
}

}  // namespace vidora
