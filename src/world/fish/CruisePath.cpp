#include "world/fish/CruisePath.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

/// The stretch of the lap, in radians, over which the direction and the bend are measured.
constexpr float kProbe = 0.05F;
constexpr float kLean = 0.2F;
/// As a share of the speed, so that the fish never seems to swim sideways.
constexpr float kAnchorDrift = 0.4F;
/// The swerve begins and ends this many times its greatest width before and after the camera: no fewer, or the fish
/// would come nearer than its clearance on the way.
constexpr float kSwerveLength = 2;
/// As a share of the speed. The swerve itself changes at most about as fast as the fish swims, unless the camera moves
/// across the way, when the fish darts.
constexpr float kSwerveRate = 4;

Vec3 middleOfTank() {
    return FishTankMgr::getInst().SmallFishController().SmallFishMapWall().getCurMiddlePos();
}

Vec3 eye() {
    return FishTankMgr::getInst().CameraController().node().position();
}

float square(float value) {
    return value * value;
}

} // namespace

TESS_COMPONENT(CruisePath);

void CruisePath::describe(Attributes& attributes) {
    attributes.add("centre", &CruisePath::centre);
    attributes.add("radii", &CruisePath::radii);
    attributes.add("swell", &CruisePath::swell);
    attributes.add("speed", &CruisePath::speed);
    attributes.add("angle", &CruisePath::angle);
    attributes.add("clearance", &CruisePath::clearance);
}

void CruisePath::awake() {
    anchor = middleOfTank();
    place(0);
}

void CruisePath::update() {
    const float way = speed * Time::delta();
    angle = std::fmod(angle + way * kProbe / glm::distance(pointAt(angle), pointAt(angle + kProbe)), 2 * kPi);
    anchor = moveTowards(anchor, middleOfTank(), way * kAnchorDrift);
    const float drift = glm::clamp(wantedSwerve() - swerve, -way * kSwerveRate, way * kSwerveRate);
    swerve += drift;
    place(way > 0 ? drift / way : 0);
}

Vec3 CruisePath::pointAt(float radians) const {
    return centre + Vec3(radii.x * std::sin(radians), swell * std::sin(2 * radians), radii.y * std::cos(radians));
}

Vec3 CruisePath::wayAt(float radians) const {
    return normalized(pointAt(radians + kProbe) - pointAt(radians - kProbe));
}

Vec3 CruisePath::asideAt(float radians) const {
    const Vec3 way = wayAt(radians);
    return normalized(Vec3(way.z, 0, -way.x));
}

float CruisePath::wantedSwerve() const {
    if (clearance <= 0)
        return 0;
    const Vec3 eyeFromMiddle = eye() - anchor;
    return keptClear(eyeFromMiddle, swerveToPass(eyeFromMiddle));
}

// Where the way ahead or behind comes nearest the camera, the fish passes it at the clearance, aside at its own height,
// on the side of the camera where it is: it never crosses before it. Before and after, the swerve tapers off.
float CruisePath::swerveToPass(Vec3 eyeFromMiddle) const {
    const float pace = glm::distance(pointAt(angle), pointAt(angle + kProbe)) / kProbe;
    const float reachOfSearch = clearance * kSwerveLength / pace;
    const float nearest = nearestTo(eyeFromMiddle, angle - reachOfSearch, angle + reachOfSearch);
    const Vec3 toEye = eyeFromMiddle - pointAt(nearest);
    const float reach = std::sqrt(std::max(0.0F, square(clearance) - square(toEye.y)));
    const float along = (nearest - angle) * pace / (reach * kSwerveLength);
    if (!(std::abs(along) < 1))
        return 0;
    const float across = glm::dot(toEye, asideAt(nearest));
    const float passing = swerve > across ? std::max(0.0F, across + reach) : std::min(0.0F, across - reach);
    return passing * square(1 - square(along));
}

// A camera that moves, or a bend, can bring the fish nearer than the swerve that passes it foresaw.
float CruisePath::keptClear(Vec3 eyeFromMiddle, float wanted) const {
    const Vec3 toEye = eyeFromMiddle - pointAt(angle);
    const float gap =
        std::sqrt(std::max(0.0F, square(clearance) - square(toEye.y) - square(glm::dot(toEye, wayAt(angle)))));
    if (gap == 0)
        return wanted;
    const float across = glm::dot(toEye, asideAt(angle));
    return swerve > across ? std::max(wanted, across + gap) : std::min(wanted, across - gap);
}

float CruisePath::nearestTo(Vec3 point, float from, float to) const {
    constexpr int kSamples = 24;
    constexpr int kRefinements = 10;
    const auto distanceAt = [&](float radians) { return glm::distance(pointAt(radians), point); };
    const float step = (to - from) / kSamples;
    float best = from;
    for (int sample = 1; sample <= kSamples; ++sample)
        if (const float radians = from + step * sample; distanceAt(radians) < distanceAt(best))
            best = radians;
    float low = std::max(from, best - step);
    float high = std::min(to, best + step);
    for (int refinement = 0; refinement < kRefinements; ++refinement) {
        const float third = (high - low) / 3;
        if (distanceAt(low + third) < distanceAt(high - third))
            high -= third;
        else
            low += third;
    }
    return (low + high) / 2;
}

void CruisePath::place(float slant) {
    const auto onTheWay = [this](float radians) { return pointAt(radians) + asideAt(radians) * swerve; };
    const Vec3 here = onTheWay(angle);
    const Vec3 before = normalized(here - onTheWay(angle - kProbe));
    const Vec3 after = normalized(onTheWay(angle + kProbe) - here);
    node().setPosition(anchor + here);
    node().setRotation(
        lookRotation(before + after + asideAt(angle) * (2 * slant), kUp + (after - before) * (kLean / kProbe)));
}

} // namespace tess
