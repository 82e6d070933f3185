/*
 * Picks the points where the random player presses. All chance comes from dice_, so a seed repeats
 * a run only while the number and order of draws stay the same. The choosers fall back on
 * anywhere() when they find no target, and each point is tested with isForbidden before it is
 * returned.
 */
#include "play/monkey/Aim.h"

#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "play/WidgetPath.h"
#include "play/monkey/Hands.h"
#include "world/FishTankMgr.h"
#include "world/fish/SmallFish.h"
#include "world/placement/LandEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/treasure/TreasureBoxItem.h"

#include <cmath>

namespace tess {
namespace {

/// What buys and builds is chosen this many times as often.
constexpr float kAppetite = 4;
constexpr std::string_view kTempting[]{"Btn_Buy", "Btn_True", "btn_Lock", "Btn_OrnamentGroup", "Btn_Ornament"};

/// The rows of a list are of one kind.
std::string kindOf(const Node& widget) {
    // Without brackets and digits, List/Item[3] and List/Item[12] both count as List/Item.
    std::string path = pathOf(widget);
    std::erase_if(path,
                  [](char letter) { return std::string_view("[]0123456789").find(letter) != std::string_view::npos; });
    return path;
}

template <class Thing>
std::vector<Vec2> pointsInView(const FishTankMgr& tank) {
    const Camera& camera = GameMgr::getInst().Camera3D();
    std::vector<Vec2> points;
    for (const Thing* thing : tank.node().getAllInChildren<Thing>()) {
        const Vec3 point = camera.worldToScreenPoint(thing->node().position());
        // What lies behind the camera can project into the screen's rectangle too, so depth is
        // tested as well.
        if (point.z > 0 && Rect{Vec2(0), onScreen(1, 1)}.contains(Vec2(point)))
            points.emplace_back(point);
    }
    return points;
}

// Ornaments stand here twice and so get two draws in five.
constexpr std::array kThings{pointsInView<LandEntity>, pointsInView<OrnamentEntity>, pointsInView<OrnamentEntity>,
                             pointsInView<SmallFish>, pointsInView<TreasureBoxItem>};

} // namespace

bool Aim::isForbidden(Vec2 point) {
    const Node* hit = uiSystem().raycast(point);
    return hit && pathOf(*hit).starts_with("TestPanel/bg/Panel/Scrolls");
}

Vec2 Aim::anywhere() {
    for (;;) {
        // Drawn in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so two draws in one call could swap x and y.
        const float x = dice_.value();
        if (const Vec2 point = glm::round(onScreen(x, dice_.value())); !isForbidden(point))
            return point;
    }
}

// Chooses by weight in one pass: each widget replaces the choice so far with the chance weight /
// totalWeight. With weights 1, 1 and 4 the last wins 4 times in 6, and each of the others 1/2 *
// 2/6, once in 6.
Vec2 Aim::atWidget() {
    std::optional<Vec2> chosen;
    int* chosenTimes = nullptr;
    float totalWeight = 0;
    for (const WidgetView& widget : pressableWidgets()) {
        if (isForbidden(widget.visible.center()))
            continue;
        // A new kind starts at 0. References into a std::map survive later insertions, so
        // chosenTimes stays valid through the loop.
        int& times = timesChosen_[kindOf(*widget.node)];
        const bool isTempting = std::ranges::count(kTempting, widget.node->name()) > 0;
        // A kind chosen 3 times weighs 1 / sqrt(4) = 0.5, or 2 if it is tempting.
        const float weight = (isTempting ? kAppetite : 1) / std::sqrt(static_cast<float>(times + 1));
        totalWeight += weight;
        if (dice_.value() * totalWeight <= weight) {
            chosen = widget.visible.center();
            chosenTimes = &times;
        }
    }
    if (!chosen)
        return anywhere();
    ++*chosenTimes;
    return *chosen;
}

Vec2 Aim::intoTank() {
    const auto* tank = world().find<FishTankMgr>();
    if (!tank)
        return anywhere();
    const std::vector<Vec2> points = kThings[dice_.range(0, static_cast<int>(kThings.size()))](*tank);
    if (points.empty())
        return anywhere();
    const Vec2 point = glm::round(points[dice_.range(0, static_cast<int>(points.size()))]);
    return isForbidden(point) ? anywhere() : point;
}

Vec2 Aim::atSomething() {
    // Half of the draws go to widgets, a quarter into the tank and a quarter anywhere.
    constexpr std::array kWays{&Aim::atWidget, &Aim::atWidget, &Aim::intoTank, &Aim::anywhere};
    return (this->*kWays[dice_.range(0, static_cast<int>(kWays.size()))])();
}

} // namespace tess
