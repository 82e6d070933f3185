#pragma once

#include "play/Driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tess {

/// The whole game, played in this process by the driver's commands. Between them a test can reach into the game as
/// its own code does. The test fails if the game ends up with a problem; one that provokes some clears them.
class Journey : public Driver {
public:
    /// Takes the options of tessavine-play.
    explicit Journey(const std::string& options = "--no-guide");
    explicit Journey(const DriverOptions& options) : Driver(options) {}
    ~Journey();

    /// Carries out commands, one to a line, and gives the last answer. One that fails ends the test.
    nlohmann::json play(std::string_view script);

    /// The error of a command that is meant to fail; empty if it does not.
    std::string refusal(std::string_view command);

    /// One key of `state`.
    nlohmann::json state(std::string_view key);
};

} // namespace tess
