#pragma once

#include <stdexcept>

namespace vidora {

// A skin movie that cannot be loaded: missing file, invalid document, missing import.
class SkinLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vidora
