/*
 * Builds the control bar's movie by reading two stored skin pieces, cutting each past its lead-in,
 * joining them and writing the result. A missing or short piece throws damagedSkin before the
 * write.
 */
#include "app/StartupFiles.h"

#include "platform/WholeFile.h"

#include <QFile>

#include <stdexcept>

namespace vidora {

namespace {

constexpr qint64 kHeaderLeadIn = 8;
constexpr qint64 kHeaderBytes = 100;
constexpr qint64 kBodyLeadIn = 10;

// Reads the whole file, then keeps `take` bytes from offset `skip`; a negative `take` keeps
// everything after `skip`.
QByteArray readPiece(const QString& file, qint64 skip, qint64 take) {
    QFile in(file);
    QString cause;
    if (!openRegularFile(in, cause))
        throw damagedSkin("Cannot read " + file.toStdString() + ": " + cause.toStdString() + ".");
    const QByteArray all = in.readAll();
    // Example: a 107-byte header file is rejected, since an 8-byte lead-in plus 100 bytes needs
    // 108.
    if (all.size() < skip || (take >= 0 && all.size() < skip + take))
        throw damagedSkin(file.toStdString() + " is too short to be a skin piece.");
    return take >= 0 ? all.mid(skip, take) : all.mid(skip);
}

}  // namespace

SkinLoadError damagedSkin(const std::string& what) {
    return SkinLoadError(what + "\n\nReinstall Vidora to restore its skin files.");
}

void assembleSkinPieces(const QString& headerFile, const QString& bodyFile,
                        const QString& movieFile) {
    const QByteArray movie =
        readPiece(headerFile, kHeaderLeadIn, kHeaderBytes) + readPiece(bodyFile, kBodyLeadIn, -1);
    writeWholeFile(movieFile, movie);
}

}  // namespace vidora
