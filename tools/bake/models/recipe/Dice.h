#pragma once

#include <cstdint>

namespace tess {

/// Repeatable chance. Every statement of a recipe rolls dice of its own, derived from those of the block around it,
/// so that a model comes out the same on every machine and at both levels of detail.
class Dice {
public:
    explicit Dice(std::uint32_t seed = 0) : state_(seed) {}

    Dice derive(int key) const { return Dice(scramble(state_ * 31U + static_cast<std::uint32_t>(key))); }

    float roll(float low = 0, float high = 1) {
        state_ = scramble(state_);
        return low + (high - low) * static_cast<float>(state_ >> 8U) / static_cast<float>(1U << 24U);
    }

private:
    static std::uint32_t scramble(std::uint32_t bits) {
        bits += 0x9e3779b9U;
        bits = (bits ^ bits >> 16U) * 0x7feb352dU;
        bits = (bits ^ bits >> 15U) * 0x846ca68bU;
        return bits ^ bits >> 16U;
    }

    std::uint32_t state_;
};

} // namespace tess
