// The language-pack lookup over any pack bytes and key. An input holding a NUL byte is the pack
// before the last NUL and the key after it; any other input is a whole pack, looked up for
// every key the program uses.
#include "FuzzSupport.h"
#include "lang/CaptionKeys.h"
#include "lang/IniLookup.h"

using namespace vidora;

namespace {

const QString kSection = QStringLiteral("Language Pack");
const QString kDefault = QStringLiteral("\u0001default");

void lookUp(const QByteArray& pack, const QString& key) {
    const QString value = lookupIniValue(pack, kSection, key, kDefault);
    if (value == kDefault) return;
    // A value is cut to 499 characters, a surrogate pair counting as one.
    FUZZ_CHECK(value.size() <= 2 * 499);
    FUZZ_CHECK(value.toUcs4().size() <= 499);
    FUZZ_CHECK(!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')));
    // Repeating the lookup gives the same answer: the pack is read afresh every time.
    FUZZ_CHECK(lookupIniValue(pack, kSection, key, kDefault) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype nul = input.lastIndexOf('\0');
    if (nul >= 0) {
        lookUp(input.first(nul), QString::fromUtf8(input.sliced(nul + 1)));
        return 0;
    }
    for (const Caption& caption : keys::kAll) lookUp(input, QString::fromLatin1(caption.key));
    return 0;
}
