#include "world/fish/CruisePath.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "world/FishTankMgr.h"
#include "world/fish/FT_SmallFishController.h"

#include <cmath>

namespace tess {
namespace {

/// The stretch of the lap, in radians, over which the direction and the bend are measured.
constexpr float kProbe = 0.05F;
constexpr float kLean = 0.2F;
/// As a share of the speed, so that the fish never seems to swim sideways.
constexpr float kAnchorDrift = 0.4F;

Vec3 middleOfTank() {
    return FishTankMgr::getInst().SmallFishController().SmallFishMapWall().getCurMiddlePos();
}

} // namespace

TESS_COMPONENT(CruisePath);

void CruisePath::describe(Attributes& attributes) {
    attributes.add("centre", &CruisePath::centre);
    attributes.add("radii", &CruisePath::radii);
    attributes.add("swell", &CruisePath::swell);
    attributes.add("speed", &CruisePath::speed);
    attributes.add("angle", &CruisePath::angle);
}

void CruisePath::awake() {
    anchor = middleOfTank();
    place();
}

void CruisePath::update() {
    const float way = speed * Time::delta();
    angle = std::fmod(angle + way * kProbe / glm::distance(pointAt(angle), pointAt(angle + kProbe)), 2 * kPi);
    anchor = moveTowards(anchor, middleOfTank(), way * kAnchorDrift);
    place();
}

Vec3 CruisePath::pointAt(float radians) const {
    return centre + Vec3(radii.x * std::sin(radians), swell * std::sin(2 * radians), radii.y * std::cos(radians));
}

void CruisePath::place() {
    const Vec3 here = pointAt(angle);
    const Vec3 before = normalized(here - pointAt(angle - kProbe));
    const Vec3 after = normalized(pointAt(angle + kProbe) - here);
    node().setPosition(anchor + here);
    node().setRotation(lookRotation(before + after, kUp + (after - before) * (kLean / kProbe)));
}

} // namespace tess
