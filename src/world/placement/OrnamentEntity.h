#pragma once

#include "config/Record.h"
#include "world/placement/EntityBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tess {

class OrnamentPosItem;
class OrnamentPosTrigger;
class OrnementEntityTouch;
struct RaycastHit;
struct UserOrnamentInfo;

/// An ornament in the tank, placed or previewed. Its footprint is a set of triggers, each of which holds the cell under
/// it. A placed one is the child of its support: the land or the ornament that owns the cell under its origin.
/// While it is edited it floats, looks for its cells in every frame, and shows which of them it can have.
class OrnamentEntity : public EntityBase {
public:
    /// With `isInit` it takes the local pose that the record holds, if that holds one.
    void Init(Shared<UserOrnamentInfo> userOrnamentInfo, bool isInit);

    const Shared<UserOrnamentInfo>& CurUserOrnamentInfo() const { return curUserOrnamentInfo; }
    std::int64_t uniqueID() const override;

    /// Whether it is being edited, which lasts until ReSetMaterial.
    bool IsStartTrigger() const { return enabled(); }
    void setIsStartTrigger(bool isEdited);
    /// The editing frame: the component is enabled only while it is edited.
    void update() override;

    /// Lets go of its cells, and takes those that are free under its footprint now.
    void refreshTriggerRayCheck();
    /// The same with the cells of one map, at whatever height.
    void setOrnamentPos(const tess::MapEntity& map);
    void releaseCells();
    /// Whether every trigger holds a cell.
    bool IsTruePos() override;

    /// The cell that its origin holds.
    OrnamentPosItem* GetOrnamentPosItem() const;
    /// Where its origin would come to stand: on the topmost cell above or below it, free or not.
    std::optional<Vec3> getOrnaemntPos() const;
    /// The surface of the land above or below its origin.
    std::optional<Vec3> getStanderLandPosY() const;
    /// The cell that a ray has hit, unless that is its own or belongs to an ornament that stands on it.
    OrnamentPosItem* foreignCellAt(const RaycastHit& hit) const;
    /// The turns that the editor's buttons reach, fewest first. The grid maps onto itself under each of them, so a
    /// turned footprint still covers whole cells.
    static constexpr std::array kTurns{0.0F, 60.0F, -60.0F, 120.0F, -120.0F, 180.0F};
    /// A place on a map where its whole footprint would be free: the cell for its origin, and the degrees to turn it
    /// about the vertical from where it faces now.
    struct Room {
        OrnamentPosItem* cell = nullptr;
        float turn = 0;
    };
    /// Which cells count as free, where a plan sees them otherwise than the tank does now.
    using CellTest = std::function<bool(const OrnamentPosItem&)>;
    /// The room on a map nearest to a point, facing any way that the editor's turns of 60 degrees reach. At one cell
    /// the smaller turn comes first, so a footprint that looks the same every way is never turned. Empty without room.
    std::optional<Room> findRoom(const tess::MapEntity& map, Vec3 near) const;
    std::optional<Room> findRoom(const tess::MapEntity& map, Vec3 near, const CellTest& isFree) const;
    /// The cells of a map that its footprint would cover with its origin at a point, turned to face a way of the
    /// world. Empty where a part of it would be off the map.
    std::vector<OrnamentPosItem*> cellsUnder(const tess::MapEntity& map, Vec3 place, Quat facing) const;
    /// The same where it stood on a support in a pose that a record holds.
    std::vector<OrnamentPosItem*> cellsUnder(const tess::MapEntity& map, const EntityBase& support,
                                             const UserOrnamentInfo& pose) const;
    /// The cells of its footprint that it holds now.
    std::vector<OrnamentPosItem*> heldCells() const;
    /// Where the cells of its footprint lie from its origin, in the world, as it faces now: those on the origin first,
    /// which a crowded map most often has taken, and the rest in their order.
    std::vector<Vec3> footprint() const;
    /// Goes to a room and faces its way.
    void moveInto(const Room& room);

    /// Null for a preview that stands on nothing yet.
    EntityBase* support() const;
    /// Stays where it is as the child of a support, takes that one's cells, and writes its pose into its record.
    void settleOn(EntityBase& support, bool clearBackMove);
    /// The same, but its record keeps the place that it holds.
    void takeCellsOn(EntityBase& support);
    /// Takes the local pose that a record holds.
    void takePose(const UserOrnamentInfo& record);

    void ReSetMaterial() override;

    /// Gives up the record, if the player owns it, and destroys the node with all below it.
    void DestoryThis();

private:
    /// Calls `visit` with each cell under the footprint at a place and facing, until it says no. False then, and where
    /// a part of the footprint is off the map.
    template <class Visit>
    bool visitCellsUnder(const tess::MapEntity& map, Vec3 place, Quat facing, Visit visit) const;
    void chooseStoneVariant() const;
    void IdleOrnamentPos(std::int64_t uniqueLandID, int idleIndex, bool clearBackMove);
    void setBottonRed(bool isShown) const;

    Shared<UserOrnamentInfo> curUserOrnamentInfo;
    std::vector<Handle<OrnamentPosTrigger>> allPosTrigger;
    /// The trigger at the origin.
    Handle<OrnamentPosTrigger> curOrnamentTrigger;
    std::vector<Handle<OrnementEntityTouch>> cacheEntityTouchLst;

    /// Which colouring the model shows while it is edited, so that it is painted only when that changes.
    enum class ColorFlag { None = -1, Valid = 1, Invalid = 2 };
    ColorFlag changeColorFlag = ColorFlag::None;
    /// The pose last written into which record. The texts are written again only where it has changed: a tank that
    /// enters the editor records every ornament, nearly all where they were.
    struct Recorded {
        const UserOrnamentInfo* record = nullptr;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const Recorded&) const = default;
    };
    Recorded recorded;
    /// Where its footprint last took its cells. Unmoved, and holding each of them still, it would find the same again.
    struct Seated {
        const tess::MapEntity* map = nullptr;
        std::uint32_t poseVersion = 0;
        std::vector<OrnamentPosItem*> cells;
    };
    Seated seated;
    /// The footprint as findRoom last turned it onto a map, for the next map of the same frame: the start search tries
    /// the decks on every land, most of them turned alike.
    struct Turned;
    mutable std::shared_ptr<const Turned> lastTurned;
};

} // namespace tess
