// skinpack: splits a control-bar skin movie into the two files the program assembles at
// start-up. gui.hdr = an 8-byte lead-in + the movie's first 100 bytes; gui.bdy = a 10-byte
// lead-in + the rest of the movie.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kHeaderBytes = 100;
constexpr char kHeaderLeadIn[8] = {'V', 'D', 'R', 'S', 'K', 'N', 'H', '1'};
constexpr char kBodyLeadIn[10] = {'V', 'D', 'R', 'S', 'K', 'N', 'B', 'O', 'D', '1'};

bool writeFile(const char* path, const char* leadIn, std::size_t leadInSize,
               const std::string& payload) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(leadIn, static_cast<std::streamsize>(leadInSize));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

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
    const std::string movie{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (movie.size() < kHeaderBytes) {
        std::fprintf(stderr, "skinpack: %s is shorter than %zu bytes\n", argv[1], kHeaderBytes);
        return 1;
    }
    if (!writeFile(argv[2], kHeaderLeadIn, sizeof kHeaderLeadIn, movie.substr(0, kHeaderBytes)) ||
        !writeFile(argv[3], kBodyLeadIn, sizeof kBodyLeadIn, movie.substr(kHeaderBytes))) {
        std::fprintf(stderr, "skinpack: cannot write the pieces\n");
        return 1;
    }
    return 0;
}
