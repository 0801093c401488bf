#pragma once

#include <stdexcept>

namespace vidora {

// Raised by the player control when a target cannot be opened.
class PlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vidora
