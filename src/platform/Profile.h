#pragma once

namespace tess {

/// Which kind of device the game behaves as on.
enum class Profile {
    Desktop, ///< Mouse, wheel and keys; there are no touches.
    Phone,   ///< Touches; the mouse is finger 0.
};

} // namespace tess
