/*
 * Checks the rules that random play must not break, and refuses with the figures when one is
 * broken. What is owned and what is shown are both read through the state keys, so the figures
 * match those a script sees. Most checks only look; requireAllInTank also plays waits, because
 * things take time to appear.
 */
#include "play/monkey/Audit.h"

#include "economy/AllDataMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"
#include "play/Commands.h"
#include "play/monkey/Hands.h"
#include "screens/main/MainScene.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

#include <fmt/format.h>

#include <cmath>

namespace tess::audit {
namespace {

/// The schools of a full tank take ten seconds to appear.
constexpr int kPatienceSeconds = 20;

struct Kind {
    std::string_view owned;
    std::string_view shown;
    /// A developer's key calls up fish that nobody owns.
    bool hasGuests = false;
};
// This order fixes the places in Belongings, whose size of 3 must match the number of kinds here.
constexpr std::array kKinds{Kind{"fish", "fishShown", true}, Kind{"lands", "landsShown"},
                            Kind{"ornaments", "ornamentsShown"}};

// The key must be registered and hold a number, as the result of find is used untested.
int count(std::string_view key) {
    return StateKeys::find(key)->read();
}

// With 10 owned, 12 fish on show pass and 9 do not. Lands and ornaments must match exactly, so one
// too many fails as well.
bool isAllShown(const Kind& kind) {
    return kind.hasGuests ? count(kind.shown) >= count(kind.owned) : count(kind.shown) == count(kind.owned);
}

} // namespace

void requireSound() {
    if (const std::vector<std::string> problems = log::problems(); !problems.empty())
        refuse("the game has problems: {}", fmt::join(problems, "; "));

    const AllDataMgr& data = AllDataMgr::getInst();
    if (data.curUserEarning < 0 || data.curUserDiamond < 0 || data.curFeedFishLimitedCount < 0)
        refuse("a balance is negative: {} coins, {} diamonds, {} feedings", data.curUserEarning.get_str(),
               data.curUserDiamond, data.curFeedFishLimitedCount);

    // The camera is looked at only while the tank can be controlled. A NaN or an infinity in any
    // coordinate spoils the length, so one test covers all three.
    if (const auto* tank = world().find<FishTankMgr>(); tank && tank->canCtrl)
        if (!std::isfinite(glm::length(tank->CameraController().node().position())))
            refuse("the camera is nowhere");
}

void requireOneScreen() {
    const UIViewMgr& views = UIViewMgr::getInst();
    std::vector<std::string_view> rivals(MainScene::kStandIns.begin(), MainScene::kStandIns.end());
    rivals.push_back(ViewName::MainScenePanel);
    std::erase_if(rivals, [&views](std::string_view screen) { return !views.IsAcitveView(screen); });
    if (rivals.size() < 2)
        return;
    const std::vector<WidgetView> widgets = pressableWidgets();
    // An active screen may have nothing to press, so only those that hold a pressable widget still
    // count as rivals. The view is fetched only for screens found active above.
    std::erase_if(rivals, [&](std::string_view screen) {
        const Node& root = *views.getViewGo(screen);
        return std::ranges::none_of(widgets, [&root](const WidgetView& widget) { return widget.node->isWithin(root); });
    });
    if (rivals.size() > 1)
        refuse("{} can be pressed at once", fmt::join(rivals, " and "));
}

Belongings belongings() {
    Belongings counts;
    std::ranges::transform(kKinds, counts.begin(), count, &Kind::owned);
    return counts;
}

// Compares with counts taken earlier by belongings(). Gains pass; 2 lands after 3 are refused.
void requireNothingLost(const Belongings& before) {
    const Belongings now = belongings();
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (now[i] < before[i])
            refuse("{} {} are left of {}", now[i], kKinds[i].owned, before[i]);
}

void requireAllInTank(Hands& hands) {
    // The count of seconds starts anew for each kind. The tank is looked at once more after the
    // 20th wait, before the refusal.
    for (const Kind& kind : kKinds)
        for (int waited = 0; !isAllShown(kind); ++waited) {
            if (waited == kPatienceSeconds)
                refuse("{} {} are owned, but {} are in the tank", count(kind.owned), kind.owned, count(kind.shown));
            // Waiting through hands puts the wait into the written script too, so a replay keeps
            // the same timing.
            hands.play("wait 1");
        }
}

} // namespace tess::audit
