/*
 * Derives a disc's fingerprint from its VIDEO_TS.IFO, found either in a folder tree or by walking
 * ISO 9660 directories in a drive or image file. discFingerprint() picks the route by whether the
 * designator is a directory. Both routes end in fingerprint(), fed with the IFO's full size and up
 * to its first 2048 bytes, so a folder copy and an image of the same disc agree. Every failure
 * along either route answers an empty string.
 */
#include "platform/linux/DiscFingerprint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

namespace vidora {

namespace {

constexpr qint64 kSector = 2048;
// How much of VIDEO_TS.IFO the fingerprint reads: its header and title tables.
constexpr qint64 kSampleBytes = 2048;
// A directory larger than this is not one of a DVD's.
constexpr quint32 kMaxDirectoryBytes = 1 << 20;

// SHA-1 over the decimal size, a colon and the head, as 40 hex digits; for a 12288-byte IFO the
// hashed text starts with "12288:".
QString fingerprint(qint64 size, const QByteArray& head) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(size) + ':');
    hash.addData(head);
    return QString::fromLatin1(hash.result().toHex());
}

// A DVD folder: VIDEO_TS/VIDEO_TS.IFO in any case of letters.
QString folderFingerprint(const QString& folder) {
    // Answers the name as it is spelt on disk, so that a folder named video_ts or Video_TS is
    // still found and can be entered.
    const auto entry = [](const QDir& dir, const QString& name, QDir::Filters filter) {
        const QStringList names = dir.entryList(filter);
        for (const QString& candidate : names)
            if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
        return QString();
    };
    QDir dir(folder);
    // A folder that is itself VIDEO_TS is read directly; otherwise its VIDEO_TS child is entered.
    if (QFileInfo(folder).fileName().compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) != 0) {
        const QString videoTs = entry(dir, QStringLiteral("VIDEO_TS"), QDir::Dirs);
        if (videoTs.isEmpty() || !dir.cd(videoTs)) return {};
    }
    const QString ifo = entry(dir, QStringLiteral("VIDEO_TS.IFO"), QDir::Files);
    if (ifo.isEmpty()) return {};
    QFile file(dir.filePath(ifo));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(kSampleBytes);
    if (head.isEmpty()) return {};
    return fingerprint(file.size(), head);
}

struct Extent {
    quint32 sector = 0;
    quint32 size = 0;
    bool directory = false;
};

// The ISO 9660 directory record at `record` (its length byte first), read as an extent.
Extent extentOf(const char* record) {
    // Following ISO 9660: the little-endian extent location is at byte 2, the data length at byte
    // 10, and bit 0x02 of the file flags at byte 25 marks a directory.
    return {qFromLittleEndian<quint32>(record + 2), qFromLittleEndian<quint32>(record + 10),
            (static_cast<unsigned char>(record[25]) & 0x02) != 0};
}

// The entry `name` (without a version, any case) of the directory `directory`.
std::optional<Extent> findEntry(QFile& image, const Extent& directory, const QString& name) {
    // Entries that are not directories, or that are too large, are refused before any read.
    if (!directory.directory || directory.size > kMaxDirectoryBytes) return std::nullopt;
    if (!image.seek(qint64(directory.sector) * kSector)) return std::nullopt;
    const QByteArray bytes = image.read(directory.size);
    if (bytes.size() != qsizetype(directory.size)) return std::nullopt;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = static_cast<unsigned char>(bytes[at]);
        if (length == 0) {
            // Records never cross a sector: the rest of this one is padding.
            at = (at / kSector + 1) * kSector;
            continue;
        }
        // Under 34 bytes a record cannot hold its 33 fixed bytes and one name byte; a record
        // running past the data ends the search.
        if (length < 34 || at + length > bytes.size()) return std::nullopt;
        const char* record = bytes.constData() + at;
        const int nameLength = static_cast<unsigned char>(record[32]);
        if (33 + nameLength > length) return std::nullopt;
        QString entry = QString::fromLatin1(record + 33, nameLength);
        // "VIDEO_TS.IFO;1" loses its version to become "VIDEO_TS.IFO", and a trailing dot, as in
        // "VIDEO_TS.", is dropped next.
        entry = entry.section(QLatin1Char(';'), 0, 0);
        if (entry.endsWith(QLatin1Char('.'))) entry.chop(1);
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return extentOf(record);
        at += length;
    }
    return std::nullopt;
}

// A drive or an image: VIDEO_TS/VIDEO_TS.IFO through the ISO 9660 directories.
QString imageFingerprint(const QString& path) {
    QFile image(path);
    if (!image.open(QIODevice::ReadOnly) || image.isSequential()) return {};
    // The primary volume descriptor sits in sector 16; it must have type 1 and the CD001
    // identifier.
    if (!image.seek(16 * kSector)) return {};
    const QByteArray volume = image.read(kSector);
    if (volume.size() != kSector || volume[0] != 1 || volume.mid(1, 5) != "CD001") return {};
    // The root directory record begins at byte 156 of that descriptor.
    const Extent root = extentOf(volume.constData() + 156);
    const std::optional<Extent> videoTs = findEntry(image, root, QStringLiteral("VIDEO_TS"));
    if (!videoTs) return {};
    const std::optional<Extent> ifo = findEntry(image, *videoTs, QStringLiteral("VIDEO_TS.IFO"));
    if (!ifo || ifo->directory || ifo->size == 0) return {};
    if (!image.seek(qint64(ifo->sector) * kSector)) return {};
    const QByteArray head = image.read(std::min<qint64>(kSampleBytes, ifo->size));
    if (head.isEmpty()) return {};
    return fingerprint(ifo->size, head);
}

}  // namespace

QString discFingerprint(const QString& designator) {
    if (designator.isEmpty()) return {};
    return QFileInfo(designator).isDir() ? folderFingerprint(designator)
                                         : imageFingerprint(designator);
}

}  // namespace vidora
