#include "platform/FreedMemory.h"

#include <malloc.h>

namespace vidora {

void returnFreedMemory() {
    // The C library's own starting values; setting them keeps them there.
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
    malloc_trim(0);
}

}  // namespace vidora
