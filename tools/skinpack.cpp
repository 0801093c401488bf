// skinpack: splits a control-bar skin movie into the two files the program assembles at
// start-up (the format is in SkinPack.h).
#include "SkinPack.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Opening with trunc replaces any existing file; if the open or the write fails, the stream stays
// failed through flush, so the function returns false.
bool writeFile(const char* path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

// Exits with 2 on a wrong argument count, with 1 when the movie can't be read, split or written,
// and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skinpack <movie> <gui.hdr> <gui.bdy>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "skinpack: cannot read %s\n", argv[1]);
        return 1;
    }
    // Reading through istreambuf_iterator on a binary stream takes every byte unchanged, with no
    // whitespace skipping and no newline translation.
    const std::string movie{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto pieces = vidora::skinpack::pack(movie);
    if (!pieces) {
        std::fprintf(stderr, "skinpack: %s is shorter than %zu bytes\n", argv[1],
                     vidora::skinpack::kHeaderBytes);
        return 1;
    }
    // The first piece goes to the header path and the second to the body path; if the header write
    // fails, the body is not written.
    if (!writeFile(argv[2], pieces->first) || !writeFile(argv[3], pieces->second)) {
        std::fprintf(stderr, "skinpack: cannot write the pieces\n");
        return 1;
    }
    return 0;
}
