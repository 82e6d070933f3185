#pragma once

#include "config/Dictionary.h"
#include "world/fish/School.h"
#include "world/fish/SmallFishMapWall.h"

namespace tess {

/// Every fish of the tank: a school for each small species, one huge fish for each huge one, and the guide fish.
/// It shows the fish that the economy has recorded, and records none. Fish last as long as the scene.
class FT_SmallFishController : public Component {
public:
    static constexpr int kGuideFishId = 10001;

    /// Fits the walls, and starts loading the player's fish and the guide fish.
    void Init(const SharedList<UserFishInfo>& owned);
    /// Makes the first school at once, and another every half second.
    void LoadALlSmallFish(const SharedList<UserFishInfo>& records);
    bool isLoading() const { return runningLoads > 0; }

    /// Adds a fish with its show: a flash that the camera turns to, then the fish and its reward popout.
    void CreateNewFish(const Shared<UserFishInfo>& record);
    void CreateNewSmallFish(const Shared<UserFishInfo>& record);
    /// Adds a small fish at once, without a show.
    void testCreateFish(const Shared<UserFishInfo>& record);
    /// With `isInit` at once, and otherwise with the show.
    void CreateHugeFish(int fishId, bool isInit);

    /// The first small fish of a species, or null.
    SmallFish* getSmallFish(int id) const;
    const Dictionary<int, School>& schools() const { return AllSmallFish_Dic; }
    /// Small and huge, without the guide fish.
    int fishShown() const;

    void setAllFishFollowTarget(Node* target);
    void setFishFollowTargetWithID(Node* target, int fishID);
    void reSetAllFishFollowTarget();

    tess::SmallFishMapWall& SmallFishMapWall() const { return *smallFishMapWall; }

    static Shared<SmallFishInfo> getSmallFishInfo(int smallFishId) { return SmallFishInfo::load(smallFishId); }
    static Vec3 RandomPosOnBorderRange(Vec3 centre);
    static void CreateEffect(Vec3 position, float size, float destroyTime);
    /// Opens the fish's reward popout.
    static void CreateFishOver(int fishId);

    /// The developer keys 1, 2 and 3, each of which makes its huge fish once.
    void update() override;
    /// The flock pass.
    void lateUpdate() override;

private:
    Routine DelayLoadAllSmallFish(SharedList<UserFishInfo> records);
    Routine DelayCreateNewSmallFish(Shared<UserFishInfo> record);
    Routine showHugeFish(int fishId, Handle<Node> path);

    School& schoolOf(const UserFishInfo& record);
    void loadSchool(const SharedList<UserFishInfo>& records);
    Node* mountHugeFish(int fishId, Node& path);
    Vec3 loadedFishSpawnPoint() const;
    Vec3 newFishSpawnPoint() const;
    FishRange range() const;

    Dictionary<int, School> AllSmallFish_Dic;
    Handle<Node> birthPos;
    Handle<tess::SmallFishMapWall> smallFishMapWall;
    int runningLoads = 0;
    int hugeFishCount = 0;
    bool hugeKeyUsed[3] = {};
};

} // namespace tess
