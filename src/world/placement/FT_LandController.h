#pragma once

#include "config/Record.h"
#include "world/placement/DragControllerBase.h"

#include <functional>
#include <vector>

namespace tess {

class LandEntity;
struct UserLandInfo;
enum class LandUserType;

/// Owns the lands of the tank, but for the treasure box's, and runs their placement. A land slides freely at one
/// height, and is never turned. A land whose template is missing is a logged problem: it has no entity, and its
/// record stays.
class FT_LandController : public DragControllerBase {
public:
    /// The selected land or the preview.
    Handle<LandEntity> curLandEntity;
    /// The record of the preview, for as long as there is one.
    Shared<UserLandInfo> cacheUserLandInfo;
    /// Set by the row that offers a land for an ad. Nothing runs it.
    std::function<void()> onLandAdsBuyOverAction;

    /// Builds every saved land.
    void Init();
    LandEntity* initCreateLandEntity(const Shared<UserLandInfo>& userLandInfo);
    /// Writes the place where a land of its kind first appears into a record, for one that skips the editor.
    static void recordDefaultPlace(UserLandInfo& userLandInfo);
    /// Moves a placed land that overlaps another to the nearest room, and records it there. A land from the box is
    /// recorded before it is confirmed, so it is the one that can be saved inside another.
    static void makeRoomFor(LandEntity& land);
    /// The same for every land from the box, the newest first, once everything else in the tank stands.
    void makeRoomForWonLands();

    /// The placed lands, oldest first.
    const std::vector<Handle<LandEntity>>& CurLandEntityLst() const { return curLandEntityLst; }
    LandEntity* getLandEntity(std::int64_t uniqueId) const;
    const Shared<UserLandInfo>& CacheUserLandInfo() const { return cacheUserLandInfo; }

    /// Shows and selects a preview. The caller opens the editor panel before, and turns the editor mode on after.
    void CreateLandEntity(int id, LandUserType landUserType);
    void SelectLandEntity(LandEntity* landEntity);
    /// One frame of editing.
    void OnLandTouchUpdate2() { followFinger(); }
    void BackCurLandEntity();

    /// Confirms the selection. A placed land is done within the frame. A preview is paid for, appears, and leads back
    /// to the function panel, with the player's control off meanwhile; on a short balance it is discarded.
    Routine IdleCurLandEntityCor();
    void IdleCurLandEntity() { startRoutine(IdleCurLandEntityCor()); }
    /// Back, then confirm.
    void cancelEditor();
    /// Gives up the selection, and the record of a land from the box, and returns to the function panel.
    void OnDestoyCurLandEntity();

    // For every placed land.
    void SaveAllLandPos() const;
    void setAllLandEntityMapActive(bool isActive) const;
    void activeLandTrigger(bool isActive) const;

    EntityBase* selection() const override;
    bool hasPreview() const override { return cacheUserLandInfo != nullptr; }

private:
    float dragHeight() const override;
    LandEntity* instantiateLand(const UserLandInfo& record) const;
    LandEntity* CreateLandEntityGo(int id, LandUserType landUserType);
    /// Moves a land that overlaps another, at its height, to the nearest place where it is clear and that the camera
    /// can frame. It stays if no such place is free. Whether it moved.
    static bool moveToRoom(LandEntity& land);
    bool obtainPreview() const;
    Routine showNewLand();
    void finishPlacement();
    /// A preview is destroyed, with the record of a land from the box, and a placed land returns to where it was
    /// confirmed last.
    void dropSelection();

    std::vector<Handle<LandEntity>> curLandEntityLst;
};

} // namespace tess
