#include "platform/WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vidora {

FileWriteError::FileWriteError(const QString& file, const QString& cause, bool diskFull)
    : std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(file, cause).toStdString()),
      file_(file),
      cause_(cause),
      diskFull_(diskFull) {}

void writeWholeFile(const QString& file, QByteArrayView content) {
    QSaveFile out(file);
    auto fail = [&](const QString& fallbackCause) {
        const bool diskFull = out.error() == QFileDevice::ResourceError;
        QString cause = out.error() != QFileDevice::NoError ? out.errorString() : QString();
        if (cause.isEmpty() || cause == QStringLiteral("Unknown error")) cause = fallbackCause;
        out.cancelWriting();
        throw FileWriteError(file, cause, diskFull);
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(QStringLiteral("the file cannot be created"));
    // A short write is retried with the rest, so that the second attempt reports the cause
    // (no space left, file too large) instead of a count that is merely short.
    qsizetype done = 0;
    while (done < content.size()) {
        const qint64 written = out.write(content.data() + done, content.size() - done);
        if (written <= 0) fail(QStringLiteral("the data could not be written"));
        done += written;
    }
    if (!out.commit()) fail(QStringLiteral("the file could not be completed"));
}

namespace {

// 0, or the errno of the folder that could not be made.
int makeFoldersOf(const QByteArray& path) {
    if (::mkdir(path.constData(), 0777) == 0) return 0;
    const int error = errno;
    if (error == EEXIST) {
        struct stat info {};
        return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (error != ENOENT || slash <= 0) return error;
    if (const int parentError = makeFoldersOf(path.left(slash))) return parentError;
    return ::mkdir(path.constData(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

}  // namespace

bool makeFolders(const QString& folder, QString& cause) {
    QByteArray path = QFile::encodeName(folder);
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    if (const int error = makeFoldersOf(path)) {
        cause = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    return true;
}

bool openRegularFile(QFile& file, QString& cause) {
    const QByteArray path = QFile::encodeName(file.fileName());
    // Non-blocking, so that opening a pipe does not wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        cause = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        cause = QStringLiteral("not a regular file");
        return false;
    }
    // Reads from a regular file never block; the flag only mattered for opening.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        cause = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace vidora
