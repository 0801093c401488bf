// Capture.ini: any bytes give settings whose every value is in its range, with a template on one
// line, and those settings written and read again are the same.
#include "FuzzSupport.h"
#include "capture/CaptureSettingsFile.h"

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CaptureSettings read = parseCaptureSettings(fuzz::bytesOf(data, size));
    FUZZ_CHECK(kJpegQuality.holds(read.jpegQuality));
    FUZZ_CHECK(kBurstLength.holds(read.burstLength));
    FUZZ_CHECK(kSheetColumns.holds(read.sheetColumns));
    FUZZ_CHECK(kSheetRows.holds(read.sheetRows));
    FUZZ_CHECK(kSheetWidth.holds(read.sheetWidth));
    FUZZ_CHECK(!read.nameTemplate.isEmpty());
    FUZZ_CHECK(!read.nameTemplate.contains(u'\n') && !read.nameTemplate.contains(u'\r'));
    FUZZ_CHECK(parseCaptureSettings(formatCaptureSettings(read)) == read);
    return 0;
}
