// The disc label reader over any disc image: an ISO 9660 or UDF label, an empty label, or none,
// and never a crash. The image lives in memory.
#include "FuzzSupport.h"
#include "platform/linux/DiscLabel.h"
#include "platform/linux/UniqueFd.h"

#include <sys/mman.h>
#include <unistd.h>

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const UniqueFd fd(::memfd_create("disc-image", MFD_CLOEXEC));
    FUZZ_CHECK(fd);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd.get(), data + written, size - written);
        FUZZ_CHECK(n > 0);
        written += static_cast<std::size_t>(n);
    }
    const std::optional<QString> label = readDiscLabel(fd.get());
    // A label is text of a volume descriptor: never longer than what the image holds.
    if (label) FUZZ_CHECK(static_cast<std::size_t>(label->size()) <= size);
    return 0;
}
