// Resume.ini read from any bytes: nothing, or what the program keeps, and never a crash. What
// it reads, written again, reads back the same.
#include "FuzzSupport.h"
#include "settings/ResumeFile.h"

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<ResumeData> read = parseResumeFile(fuzz::bytesOf(data, size));
    if (!read) return 0;
    FUZZ_CHECK(read->discs.size() <= kRememberedDiscs);
    if (read->volume) FUZZ_CHECK(*read->volume >= 0 && *read->volume <= 100);
    for (const ResumePoint& point : read->discs) {
        FUZZ_CHECK(!point.fingerprint.isEmpty());
        FUZZ_CHECK(point.seconds >= 0 && point.title >= 0 && point.chapter >= 0);
    }
    // Written again, it reads back the same.
    FUZZ_CHECK(parseResumeFile(formatResumeFile(*read)) == read);
    return 0;
}
