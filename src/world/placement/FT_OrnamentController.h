#pragma once

#include "config/Record.h"
#include "world/placement/DragControllerBase.h"
#include "world/placement/RoomMaker.h"

#include <functional>
#include <optional>
#include <vector>

namespace tess {

class LandEntity;
class OrnamentEntity;
class OrnamentPosItem;
struct UserOrnamentInfo;
enum class OrnamentUserType;

/// Owns the ornaments of the tank and runs their placement. Whatever the player owns is shown: an ornament that loses
/// its support, or never had one, is seated on free cells. Only one whose template is missing has no entity; that is a
/// logged problem, and its record stays. A rarity from the box that was never confirmed is no longer the player's where
/// a start finds no free cells for it: the box takes it back.
class FT_OrnamentController : public DragControllerBase {
public:
    /// The selected ornament or the preview.
    Handle<OrnamentEntity> curOrnamentEntity;
    /// The record of the preview, for as long as there is one.
    Shared<UserOrnamentInfo> cacheUserOrnamentInfo;
    /// Run when an ornament that was offered for an ad is confirmed.
    std::function<void()> onOrnamentAdsBuyOverAction;

    /// Builds every saved ornament, on the lands that are there.
    void Init();

    /// The placed ornaments.
    const std::vector<Handle<OrnamentEntity>>& CurOrnamentEntityLst() const { return curOrnamentEntityLst; }
    Handle<OrnamentEntity> CurOranmentEntity() const { return curOrnamentEntity; }
    const Shared<UserOrnamentInfo>& CacheUserOrnamentInfo() const { return cacheUserOrnamentInfo; }

    /// Opens the editor on a preview, on a land in view. False, and nothing opens, when no land has cells.
    bool CreateOrnamentEntity(int id, OrnamentUserType type);
    /// The same where the layout of the group GameMgr::curPackageGroupId has it.
    bool CreateGroupOrnamentEntity(int id, OrnamentUserType type);

    void SelectOrnamentEntity(OrnamentEntity* entity, bool isSelectCam);
    /// One frame of editing.
    void OnOrnamentUpdate() { followFinger(); }
    /// Turns the selection by some degrees about the vertical.
    void RotateChangeEntity(float value) const;
    void BackCurOrnamentEntity();

    /// Confirms the selection, unless its footprint is not on free cells: then the editing goes on. A placed ornament
    /// is done within the frame. A preview is paid for, appears, and leads back to the function panel when its earnings
    /// popout closes, with the player's control off meanwhile; on a short balance it is discarded.
    Routine IdleCurOrnamentEntityCor();
    void IdleCurOrnamentEntity() { startRoutine(IdleCurOrnamentEntityCor()); }
    /// Back, then confirm; where there is no room any more, it returns to where it was confirmed last.
    void cancleEditor();
    /// Destroys the selection and gives up its record, which a rarity that the box keeps goes back to. With `openPanel`
    /// it returns to the function panel.
    void DestoryCurOrnamentEntity(bool openPanel);

    void setAllOrnEntityMapActive(bool isActive) const;

    /// What the editor tells of a preview that fits nowhere, in any of the editor's turns: on its island's land if it
    /// is one of the island's own, else on any land.
    struct NoRoom {
        /// One of an island's own, with no room on its island; else there is none in the tank.
        bool isIslandsOwn = false;
        /// Another land has room for one of an island's own all the same.
        bool fitsElsewhere = false;
        /// Make room can free a spot for it.
        bool canBeMade = false;
        /// A rarity from the treasure box for which no spot can be freed: given up, it goes back to the box, rather
        /// than the player lose what the box gave.
        bool isKeptByTheBox = false;
    };
    /// Empty where the preview fits, or there is none. It is decided when the preview is made, and again by makeRoom:
    /// nothing else can move while a preview waits.
    const std::optional<NoRoom>& previewNoRoom() const { return noRoom; }
    /// Frees a spot for a preview that fits nowhere, moving what stands in the way as RoomMaker says, and puts the
    /// preview there, ready to confirm. False, and nothing moves, where no spot can be freed. The moves are kept when
    /// the preview is confirmed; where it is put back, or the payment fails, each piece goes back where it stood.
    bool makeRoom();

    /// Puts an ornament on a cell at once, for developers. One of type Sale is recorded as bought for nothing.
    void CreateOrnamentTest(int id, OrnamentPosItem& cell, OrnamentUserType type);
    /// Shows an ornament on any free cells of a land, and writes that place into its record, which it is for the caller
    /// to add to what the player owns. False, and nothing changes, when the land has no room for it.
    bool placeOnFreeCells(const Shared<UserOrnamentInfo>& record, LandEntity& land);

    EntityBase* selection() const override;
    bool hasPreview() const override { return cacheUserOrnamentInfo != nullptr; }

private:
    float dragHeight() const override;
    void onDropped() override;
    void onPressed() override;

    /// In the pose that the record holds, if it holds one.
    static OrnamentEntity* CreateOrnamentEntityGo(const Shared<UserOrnamentInfo>& record, Node& parent);
    OrnamentEntity* createNew(int id, OrnamentUserType type) const;
    /// False while its support has not been built.
    bool buildOnSupport(const Shared<UserOrnamentInfo>& record);
    void buildOnFreeCells(const Shared<UserOrnamentInfo>& record);
    EntityBase* findSupport(std::int64_t uniqueID) const;

    void editPreview(OrnamentEntity& preview);
    /// The land of the island whose own the preview is, if it is.
    LandEntity* islandLandOf(const OrnamentEntity& preview) const;
    std::optional<NoRoom> findNoRoom(OrnamentEntity& preview) const;
    /// What frees a spot for a preview that fits nowhere. Empty without a land.
    std::optional<RoomMaker> roomMakerFor(OrnamentEntity& preview) const;
    bool obtainPreview() const;
    void fixSelectionOn(EntityBase& support);
    Routine showNewOrnament();
    void finishNewOrnament();
    void EndIdle();
    /// A preview is destroyed, and a placed ornament returns to where it was confirmed last.
    void dropSelection();
    /// Those that stand on it are seated anew.
    void destroySelection();
    void clearCurOrnamentEntity();

    std::vector<Handle<OrnamentEntity>> curOrnamentEntityLst;
    double doubleClickLastTime = 0;
    std::optional<NoRoom> noRoom;
    /// What Make room moved for the preview.
    std::optional<RoomMaker::Moves> madeRoom;
};

} // namespace tess
