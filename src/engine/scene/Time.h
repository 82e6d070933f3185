#pragma once

#include <cstdint>

/// The clocks of the current World, in seconds. They stand still during a frame.
namespace tess::Time {

inline constexpr float kFixedStep = 0.02F;

/// The length of this frame in game time: times the scale, and at most a third of a second after a stall.
float delta();
float unscaledDelta();

/// Game time since the start.
double now();
double realSinceStart();

std::uint64_t frame();

float scale();
void setScale(float scale);

} // namespace tess::Time
