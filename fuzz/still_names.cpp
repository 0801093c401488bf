// Names of stills from any template and any disc label, among any folder's names. Rules: the
// name is one every common file system takes (no control character, none of < > : " / \ | ? *,
// no blank or dot at either end, no device name before its first dot, at most 200 UTF-8 bytes
// of whole characters, never empty) and no existing name, compared without regard to case; the
// folder then makes a new file of that name.
//
// Input: the first line is the template, the second the disc label, every further line the
// name of an entry the folder holds.
#include "FuzzSupport.h"
#include "capture/StillNaming.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

using namespace vidora;

namespace {

// The rule's own test, kept apart from the program's.
bool sameWithoutCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toUpper() == b.toUpper() ||
           a.toCaseFolded() == b.toCaseFolded();
}

bool safe(const QString& name) {
    static const QRegularExpression refused(QStringLiteral("[\\x00-\\x1f\\x7f<>:\"/\\\\|?*]"));
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])[ ]*(\\.|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QByteArray bytes = name.toUtf8();
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(refused) &&
           !name.contains(device) && bytes.size() <= kMaxStillNameBytes &&
           QString::fromUtf8(bytes) == name && !name.front().isSpace() && !name.back().isSpace() &&
           name.front() != u'.' && name.back() != u'.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = QString::fromUtf8(fuzz::bytesOf(data, size)).split(u'\n');
    StillOrigin origin;
    origin.discLabel = lines.value(1);
    origin.title = 1;
    origin.chapter = int(size % 100);
    origin.timeMs = qint64(size) * 40;
    origin.captured = QDateTime(QDate(2026, 12, 13), QTime(17, 6, 38));
    const QStringList existing = lines.mid(2, 64);

    const QString name = templateStillName(lines.value(0), origin, QStringLiteral("jpg"), existing);
    FUZZ_CHECK(safe(name));
    FUZZ_CHECK(name.endsWith(QStringLiteral(".jpg")));
    for (const QString& other : existing) FUZZ_CHECK(!sameWithoutCase(name, other));

    // The file system takes it as a new file.
    const QByteArray path = QFile::encodeName(fuzz::scratchDir().filePath(name));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    FUZZ_CHECK(fd >= 0);
    ::close(fd);
    FUZZ_CHECK(::unlink(path.constData()) == 0);
    return 0;
}
