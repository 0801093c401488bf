#pragma once

#include <stdexcept>

namespace vidora {

// A property of the folder browse control that only the control itself writes was set from
// outside: error 382 at run time, 387 in design mode. The value is unchanged.
class FolderBrowseError : public std::runtime_error {
public:
    static constexpr int kSetAtRunTime = 382;
    static constexpr int kSetInDesignMode = 387;

    explicit FolderBrowseError(int number)
        : std::runtime_error(number == kSetInDesignMode ? "Set not permitted"
                                                        : "Set not supported at run time"),
          number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace vidora
