#pragma once

#include <optional>
#include <string>

namespace tess {

/// The keys that the game can tell apart. Letters follow the player's keyboard layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftAlt, RightAlt, LeftControl, RightControl, LeftShift, RightShift,
    Count
};
// clang-format on

/// The key of an SDL key code, if the game knows it.
std::optional<Key> keyOfCode(int code);

/// The SDL key code of a name such as "A" or "Left Alt", in any case.
std::optional<int> keyCodeNamed(const std::string& name);

} // namespace tess
