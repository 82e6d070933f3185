#pragma once

#include "bake/sounds/Score.h"

#include <glm/vec2.hpp>

#include <vector>

namespace tess {

constexpr int kSampleRate = 44100;

/// Stereo frames, with full scale at 1.
using Waveform = std::vector<glm::vec2>;

/// Plays a score at its stated loudness. A sound ends where it has died away; a loop is exactly as long as it says.
/// The same score always gives the same frames.
Waveform synthesise(const Score& score);

/// The power of the loudest tenth of a second, which is about as long as the ear sums, in decibels.
float loudnessOf(const Waveform& waveform);

/// The largest sample, in decibels.
float peakOf(const Waveform& waveform);

} // namespace tess
