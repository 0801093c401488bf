#pragma once
// Helpers shared by the fuzz targets. Every target defines LLVMFuzzerTestOneInput (and, where it
// needs set-up, LLVMFuzzerInitialize); the same sources run under libFuzzer and, in the normal
// build, under tests/fuzz's runner over the stored corpus and regression inputs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken rule is a crash, so that libFuzzer keeps the input and the runner's test fails.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace vidora::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of the process's own for the files a target writes, in memory where the system
// offers it: a target writes a file for every input.
inline const QTemporaryDir& scratchDir() {
    static const QTemporaryDir dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QFile::exists(shm) ? QTemporaryDir(shm + QStringLiteral("/vidora-fuzz-XXXXXX"))
                                  : QTemporaryDir();
    }();
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    return dir;
}

inline void writeWhole(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(out.write(bytes) == bytes.size());
}

}  // namespace vidora::fuzz
