/*
 * Reads how a species swims from XML into a SmallFishInfo that starts out with the defaults of the
 * struct. SmallFishInfo::load hands the asset system a name and a reader to fill the set; the
 * reader matches each attribute against a table that pairs names with member pointers. A style
 * goes through the same reader before the attributes of the set that names it.
 */
#include "world/fish/SmallFishInfo.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>

namespace tess {
namespace {

struct Number {
    std::string_view name;
    float SmallFishInfo::*member;
};

constexpr Number kNumbers[] = {
    {"MaxMoveSpeed", &SmallFishInfo::MaxMoveSpeed},
    {"MinMoveSpeed", &SmallFishInfo::MinMoveSpeed},
    {"perceptionRadius", &SmallFishInfo::perceptionRadius},
    {"avoidanceRadius", &SmallFishInfo::avoidanceRadius},
    {"maxSteerForce", &SmallFishInfo::maxSteerForce},
    {"alignWeight", &SmallFishInfo::alignWeight},
    {"cohesionWeight", &SmallFishInfo::cohesionWeight},
    {"seperateWeight", &SmallFishInfo::seperateWeight},
    {"targetWeight", &SmallFishInfo::targetWeight},
    {"boundsRadius", &SmallFishInfo::boundsRadius},
    {"avoidCollisionWeight", &SmallFishInfo::avoidCollisionWeight},
    {"collisionAvoidDst", &SmallFishInfo::collisionAvoidDst},
};

/// A set may name a style of swimming, the file "Styles/NAME" beside it, whose values it then changes.
void read(std::string_view name, SmallFishInfo& info, bool isStyle = false) {
    const Markup markup = assets().readMarkup(fmt::format("Data/SmallFishData/{}.xml", name));
    // The style goes first so that the set's own attributes overwrite it: with targetWeight 2 in
    // the style and 3 in the set, the fish gets 3. A style can't name a further style, which rules
    // out endless recursion; its "style" attribute ends in the failure below.
    if (const std::string* style = markup.find("style"); style && !isStyle)
        read("Styles/" + *style, info, true);
    for (const Markup::Attribute& attribute : markup.attributes) {
        if (const auto* number = std::ranges::find(kNumbers, attribute.name, &Number::name);
            number != std::end(kNumbers))
            info.*number->member = markup.get<float>(attribute.name);
        else if (attribute.name == "obstacleMask")
            info.obstacleMask = markup.get<std::uint32_t>(attribute.name);
        else if (attribute.name != "style" || isStyle)
            markup.fail("there is no parameter " + attribute.name);
    }
}

} // namespace

std::shared_ptr<SmallFishInfo> SmallFishInfo::load(int smallFishId) {
    const std::string name = fmt::format("SmallFishInfo_{}", smallFishId);
    // Only the id is given, so the other members keep their initialisers.
    const auto fresh = [smallFishId] { return std::make_shared<SmallFishInfo>(SmallFishInfo{smallFishId}); };
    const auto loaded = assets().load<SmallFishInfo>(name, [&] {
        auto info = fresh();
        read(name, *info);
        return info;
    });
    // A failed load comes back as null. The caller then gets a new set of defaults with the right
    // id, which is not shared with other callers.
    return loaded ? loaded : fresh();
}

} // namespace tess
