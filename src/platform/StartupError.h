#pragma once

#include <stdexcept>

namespace tess {

/// Why the game cannot start on this machine, in words for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tess
