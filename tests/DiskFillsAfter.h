#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace vidora::test {

// A disk that fills in the middle of a write, for as long as the object lives: the process's
// file size limit makes every write past `bytes` of a file fail (EFBIG, the signal ignored), as
// a full disk fails the write that finds no room. Pipes and terminals are not affected.
class DiskFillsAfter {
public:
    explicit DiskFillsAfter(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    DiskFillsAfter(const DiskFillsAfter&) = delete;
    DiskFillsAfter& operator=(const DiskFillsAfter&) = delete;
    ~DiskFillsAfter() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace vidora::test
