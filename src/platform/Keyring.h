#pragma once

#include <string>
#include <string_view>

/// The game's secrets, by name. They go to the user's keyring, or to an owner-only file in the data folder where no
/// keyring runs or another data folder was named. No secret is ever logged.
namespace tess::Keyring {

/// Empty when there is none.
std::string load(std::string_view name);

/// An empty secret forgets the stored one. A failure is logged and answered with false.
bool store(std::string_view name, const std::string& secret);

} // namespace tess::Keyring
