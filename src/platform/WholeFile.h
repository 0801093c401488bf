#pragma once

#include <QByteArrayView>
#include <QString>

#include <stdexcept>

class QFile;

namespace vidora {

// A file could not be written. The message names the file and the cause.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& file, const QString& cause, bool diskFull);
    const QString& file() const { return file_; }
    const QString& cause() const { return cause_; }
    // The disk (or the user's share of it) had no room for the file.
    bool diskFull() const { return diskFull_; }

private:
    QString file_;
    QString cause_;
    bool diskFull_;
};

// Writes `content` to `file` whole or not at all: into a new file beside it, every write
// checked, then renamed over it. A failed write leaves an older file as it was and no part of
// the new one. Unbuffered on purpose: Qt 6.4's QSaveFile renames the file into place even when
// a buffered flush failed, so a full disk would leave a short file under the final name.
// Throws FileWriteError.
void writeWholeFile(const QString& file, QByteArrayView content);

// Makes `folder` and any of its parents that are missing. Answers false with the cause of the
// first one that cannot be made ("Not a directory" when a file is in the way).
bool makeFolders(const QString& folder, QString& cause);

// Opens `file` (its name already set) for reading when it is a regular file: a pipe, a device
// or a folder under that name is refused without blocking. Answers false with the cause.
bool openRegularFile(QFile& file, QString& cause);

}  // namespace vidora
