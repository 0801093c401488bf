#pragma once

#include "snapshot/SheetLayout.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace vidora {

class Program;
class TitleFrameGrabber;

// A thumbnail sheet of the title that plays: its frames at equal intervals, taken by a player of
// their own so that what plays is left alone, laid out under a header (disc, title, duration,
// frame size) and handed to the program's still sink as one picture once every frame is there.
// Cancelled, or with the disc gone midway, nothing is written.
class ThumbnailSheet : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultColumns = 4;
    static constexpr int kDefaultRows = 5;
    static constexpr int kDefaultWidth = 1280;

    explicit ThumbnailSheet(Program& program);
    ~ThumbnailSheet() override;

    // Starts a sheet of `columns` x `rows` cells, `width` pixels wide. Answers false, with a
    // notice, without a title that plays or while a sheet is being made.
    bool start(int columns = kDefaultColumns, int rows = kDefaultRows, int width = kDefaultWidth);
    // Ends the sheet being made at once; no file is written and no signal follows.
    void cancel();
    bool running() const { return grabber_ != nullptr; }

Q_SIGNALS:
    // `done` of `total` frames are taken.
    void progress(int done, int total);
    // The sheet is written (its file), or it could not be made (an empty text, after a
    // message saying why).
    void ended(const QString& file);

private:
    void onOpened(qint64 lengthMs, QSize storedSize, int count);
    void onFrame(int index, const QImage& picture, qint64 timeMs);
    void write();
    void fail(const QString& text);
    // Cancels the grabber and lets it go.
    void dropGrabber();

    Program& program_;
    std::unique_ptr<TitleFrameGrabber> grabber_;
    std::vector<std::unique_ptr<TitleFrameGrabber>> dropped_;  // cancelled, to be deleted
    int columns_ = kDefaultColumns;
    int rows_ = kDefaultRows;
    int width_ = kDefaultWidth;
    int title_ = -1;
    qint64 lengthMs_ = 0;
    QSize storedSize_;
    QList<SheetCell> cells_;
    QList<qint64> planned_;  // the times asked for, for a frame whose time is unknown
    int done_ = 0;
};

}  // namespace vidora
