#pragma once

#include "config/Record.h"
#include "world/placement/EntityBase.h"

namespace tess {

class LandEntityTouch;
class OrnamentPosItem;
struct UserLandInfo;
struct UserOrnamentGroupInfo;

/// How much a group has piled up: too little to collect, some, plenty.
enum class LandRewardState { None = 0, State_1 = 1, State_2 = 2, State_3 = 3 };

/// A land in the tank. The ornaments that stand on it are below its node, and move and are painted with it.
/// The land of an ornament group also shows the coins that the group has piled up, and a tap collects them.
class LandEntity : public EntityBase {
public:
    /// With `isInit` it goes to the place that the record holds, if that holds one.
    void Init(Shared<UserLandInfo> userLandInfo, bool isInit = false);

    const Shared<UserLandInfo>& CurUserLandInfo() const { return curUserLandInfo; }
    std::int64_t uniqueID() const override;
    /// What the camera aims at.
    Node& Tr_Head() const;
    /// The points that the fish walls must enclose.
    const std::vector<Handle<Node>>& FishMapCheckPointLst() const { return fishMapCheckPointLst; }

    /// Whether it is clear of every other land where it stands now. From then on its colliders keep watch, until
    /// ReSetMaterial.
    bool isClear();
    /// The same, and paints it green or red.
    bool IsTruePos() override;
    void setStandardColor(const std::shared_ptr<Material>& mat) override;
    void ReSetMaterial() override;

    /// Writes its pose, and that of every ornament on it, into their records.
    void IdleLandPos();
    /// Goes to the place that its record holds, if that holds one.
    void takeRecordedPose();
    /// Takes note of the ornaments on it, which are painted with it until ReSetMaterial.
    void updateCurCacheOrnament();

    /// Off, rays meet the land's exact shape; on, its hull, which is what overlaps other lands.
    void activeTouchTrigger(bool isAcitve) const;

    // See MapEntity. A land may have no cells.
    OrnamentPosItem* getRandomPos(Vec3 hitPos) const;
    int ornamentPosItemLstCount() const;

    /// Collects what the group has piled up, if the land shows coins.
    void onClickReward();
    LandRewardState rewardState() const { return curLandRewardState; }

private:
    void updateGroupEarning();
    void RandomCreateState(LandRewardState state);
    void scatterCoin();
    void activeOutlineSHow(bool isActive) const;

    Shared<UserLandInfo> curUserLandInfo;
    std::vector<Handle<LandEntityTouch>> landEntityTouchArr;
    std::vector<Handle<Node>> fishMapCheckPointLst;
    std::vector<Handle<OrnamentEntity>> curOrnamentEntityArr;

    Shared<UserOrnamentGroupInfo> curUserornamentGroupInfo;
    std::vector<Handle<Node>> curCoinLst;
    LandRewardState curLandRewardState = LandRewardState::None;
};

} // namespace tess
