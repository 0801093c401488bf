#include "platform/FreedMemory.h"

#include <malloc.h>

namespace vidora {

void returnLargeBlocksWhenFreed() {
    // The C library's own starting value; setting it keeps it there.
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace vidora
