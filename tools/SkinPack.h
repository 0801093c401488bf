#pragma once
// The control bar skin's two stored pieces, as the packer makes them: gui.hdr = an 8-byte
// lead-in + the movie's first 100 bytes; gui.bdy = a 10-byte lead-in + the rest of the movie.

#include <optional>
#include <string>
#include <utility>

namespace vidora::skinpack {

inline constexpr std::size_t kHeaderBytes = 100;
inline constexpr char kHeaderLeadIn[8] = {'V', 'D', 'R', 'S', 'K', 'N', 'H', '1'};
inline constexpr char kBodyLeadIn[10] = {'V', 'D', 'R', 'S', 'K', 'N', 'B', 'O', 'D', '1'};

// The header and body pieces of `movie`; none for a movie shorter than the header.
inline std::optional<std::pair<std::string, std::string>> pack(const std::string& movie) {
    if (movie.size() < kHeaderBytes) return std::nullopt;
    return std::make_pair(
        std::string(kHeaderLeadIn, sizeof kHeaderLeadIn) + movie.substr(0, kHeaderBytes),
        std::string(kBodyLeadIn, sizeof kBodyLeadIn) + movie.substr(kHeaderBytes));
}

}  // namespace vidora::skinpack
