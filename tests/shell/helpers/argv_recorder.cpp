// Stands in for the program when the desktop starts it: writes the arguments it was given, one
// per line, to <its own path>.args, through a rename so that a reader never sees half a list.
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    const std::string record = std::string(self, std::size_t(length)) + ".args";
    const std::string partial = record + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (out == nullptr) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    if (std::fclose(out) != 0) return 1;
    return std::rename(partial.c_str(), record.c_str()) == 0 ? 0 : 1;
}
