/*
 * Fills a ball with fish, one ring for each, and lets them chase moving places on it. The places
 * follow the target's position and scale in every update, while each body closes only part of its
 * lag, so the shoal stretches out behind a moving target.
 */
#include "world/fish/FeedingShoal.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "platform/Random.h"
#include "world/fish/FishModel.h"

#include <cmath>

namespace tess {
namespace {

constexpr float kTurnRate = 8;
constexpr float kWeave = 0.07F;

} // namespace

TESS_COMPONENT(FeedingShoal);

void FeedingShoal::describe(Attributes& attributes) {
    attributes.add("target", &FeedingShoal::target);
    attributes.add("species", &FeedingShoal::species);
    attributes.add("count", &FeedingShoal::count);
}

void FeedingShoal::start() {
    for (int i = 0; i < count; ++i) {
        // Splits the count evenly over the list: 10 guests of 3 species come out as 4, 3 and 3.
        // The list must not be empty when the count is positive.
        Node* body = createFishModel(species.at(i * species.size() / count), node());
        if (!body)
            continue;
        const float height = glm::mix(-0.85F, 0.85F, static_cast<float>(i) / static_cast<float>(count));
        // The ring narrows towards the poles as on a unit sphere: at height -0.85 it is about
        // 0.53, before the random factor.
        guests.push_back({.body = body,
                          .height = height,
                          .radius = std::sqrt(1 - height * height) * rng().range(0.65F, 1.1F),
                          .angle = rng().range(0.0F, 2 * kPi),
                          .pace = rng().range(0.9F, 1.2F),
                          .eagerness = rng().range(1.2F, 3.0F)});
        body->setLocalScale(kSmallFishScale);
        // Starts the fish on its ring, so that it has no way to catch up at first.
        body->setLocalPosition(placeOf(guests.back()));
    }
}

void FeedingShoal::update() {
    const float delta = Time::delta();
    for (Guest& guest : guests) {
        guest.angle += guest.pace * delta;
        Node& body = *guest.body;
        const Vec3 lag = placeOf(guest) - body.localPosition();
        // The clamp keeps a long frame from overshooting: eagerness 3 over half a second gives
        // 1.5, which becomes the whole lag.
        body.setLocalPosition(body.localPosition() + lag * clamp01(guest.eagerness * delta));
        body.setLocalRotation(slerp(body.localRotation(), lookRotation(lag), kTurnRate * delta));
    }
}

Vec3 FeedingShoal::placeOf(const Guest& guest) const {
    const Vec3 onRing{guest.radius * std::cos(guest.angle), guest.height + kWeave * std::sin(2 * guest.angle),
                      guest.radius * std::sin(guest.angle)};
    // Bodies are placed in this node's space, so the target's local position has to be in that
    // space too.
    return target->localPosition() + onRing * target->localScale();
}

} // namespace tess
