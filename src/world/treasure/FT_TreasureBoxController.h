#pragma once

#include "economy/save/records/UserTreasureBoxInfo.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"

namespace tess {

class LandEntity;

/// The treasure box in the tank: its land, which flies in when the offer is accepted and then stays, and its cycle,
/// which follows the game clock and begins anew with each start, unless the box holds a rarity that it took back. The
/// popouts grant the rewards.
class FT_TreasureBoxController : public Component {
public:
    static void describe(Attributes& attributes);

    /// Builds the box if the player has one.
    void Init();
    /// Builds the land of the record: with `isInit` where it was left, and otherwise flying in.
    void createTreasureBoxLand(bool isInit);

    /// Starts the wait for the next reward.
    void ResetTreasureState();
    /// Takes back the rarity last won, which found no room in the tank, and is ready with it again, also after a start.
    /// The caller gives up its record, if the player has one. False, and the box goes on as it was, for any other
    /// rarity: see UserTreasureBoxInfo::holdRarityBack.
    bool holdRarityBack(const BoxRewardInfo& rarity);
    void switchTreasureBoxState(TreasureBoxState newState);
    /// Lifts the lid of a box that the countdown last found ready.
    void openBoxAnim();

    /// Offers the box, unless the player has it.
    void openTreasureBoxPopout();
    void openTreasureBoxRewardPopout();
    /// Opens the reward popout of a box that is ready.
    void onClickBox();

    /// Null until the box has arrived.
    tess::LandEntity* LandEntity() const;

private:
    void flyIn();
    Routine countDown();
    void showModel(TreasureBoxState shown) const;
    TreasureBoxState stateByClock() const;
    Node* modelOf(TreasureBoxState shown) const;

    Shared<UserTreasureBoxInfo> userTreasureBoxInfo;
    Handle<tess::LandEntity> landEntity;
    /// The clips of the two ready models.
    Handle<Animation> boxAnim_1;
    Handle<Animation> boxAnim_2;
    std::string openStr = "Open";
    std::string closeStr = "Idle";
    /// What the countdown found at its last step.
    TreasureBoxState state = TreasureBoxState::None;
    /// Minutes until the box is ready.
    float state_Time_1 = 5;
};

} // namespace tess
