/*
 * Turns a share of time into a share of change, and the written name of an ease into its value.
 * The ends are settled before a curve is chosen, so the curves matter only strictly between 0 and
 * 1. Most families supply one "in" curve, which is mirrored for the other two. A new ease needs a
 * place in the enum, the same place in the list of names, and a case in the switch.
 */
#include "engine/animation/Ease.h"

#include "engine/assets/ParseValue.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

constexpr float kOvershoot = 1.70158F;

// Each family is given by its "in" curve; the other two are mirror images of it.

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float back(float t, float overshoot) {
    // Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for the usual overshoot,
    // which is the swing backwards. At 0.5 it is about -0.09.
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <class Curve>
float out(Curve in, float t) {
    return 1 - in(1 - t);
}

template <class Curve>
float inOut(Curve in, float t) {
    // Each half runs the curve at double speed and half height. For quad, 0.75 gives 1 - quad(0.5)
    // / 2 = 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float outBounce(float t) {
    // Four parabolas of one steepness, each bounce a quarter as high as the one before.
    const float x = t * 2.75F;
    const auto arc = [x](float middle, float halfWidth) {
        // An arc is 1 at halfWidth to either side of its middle, which is where neighbouring arcs
        // meet, and lowest in the middle: 1 - 0.25 = 0.75 for the second.
        return (x - middle) * (x - middle) + 1 - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5F, 0.5F) : x < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

} // namespace

float eased(Ease ease, float time) {
    // Step and OutElastic need this to arrive, as their formulas do not give exactly 1 at the end.
    // It also holds times outside the range at 0 or 1.
    if (time <= 0 || time >= 1)
        return clamp01(time);
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::Step: return 0;
    case Ease::InQuad: return quad(time);
    case Ease::OutQuad: return out(quad, time);
    case Ease::InOutQuad: return inOut(quad, time);
    case Ease::InCubic: return cubic(time);
    case Ease::OutCubic: return out(cubic, time);
    case Ease::InOutCubic: return inOut(cubic, time);
    case Ease::InSine: return sine(time);
    case Ease::OutSine: return out(sine, time);
    case Ease::InOutSine: return inOut(sine, time);
    case Ease::InBack: return back(time, kOvershoot);
    case Ease::OutBack: return 1 - back(1 - time, kOvershoot);
    case Ease::InOutBack: return inOut([](float t) { return back(t, kOvershoot * 1.525F); }, time);
    case Ease::OutElastic: return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kPi / 0.3F);
    case Ease::OutBounce: return outBounce(time);
    }
    return time;
}

void parseValue(std::string_view text, Ease& ease) {
    constexpr std::string_view kNames[] = {
        "linear",  "step",     "in-quad",     "out-quad", "in-out-quad", "in-cubic",    "out-cubic",   "in-out-cubic",
        "in-sine", "out-sine", "in-out-sine", "in-back",  "out-back",    "in-out-back", "out-elastic", "out-bounce",
    };
    // The place in the list is the value of the enum, so both must keep the same order: "in-quad"
    // is at 2, as is Ease::InQuad.
    const auto* found = std::ranges::find(kNames, text);
    if (found == std::end(kNames))
        throwBadValue(text, "an ease");
    ease = static_cast<Ease>(found - std::begin(kNames));
}

} // namespace tess
