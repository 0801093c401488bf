// The disc fingerprint over any disc image: found or not, never a crash, never a read outside
// the image, and the same image always gives the same fingerprint.
#include "FuzzSupport.h"
#include "platform/linux/DiscFingerprint.h"

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString image = fuzz::scratchDir().filePath(QStringLiteral("disc.iso"));
    QFile file(image);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(fuzz::bytesOf(data, size)) == qint64(size));
    file.close();
    const QString print = discFingerprint(image);
    FUZZ_CHECK(print.isEmpty() || print.size() == 40);
    FUZZ_CHECK(discFingerprint(image) == print);
    return 0;
}
