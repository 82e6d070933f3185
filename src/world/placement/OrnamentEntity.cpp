/*
 * Stands an ornament on hexagonal cells and records where it stands. Its footprint is a set of
 * triggers, each of which can hold a cell, and a pose is valid when they all can stand. While it
 * is edited, each update lets the cells go, asks again by ray and paints the verdict; settleOn
 * instead takes the cells from the map of the support and then writes the record. findRoom
 * searches a map without taking cells, and moveInto goes to the result. Init gathers the triggers
 * and touches that all this relies on, so it comes first.
 */
#include "world/placement/OrnamentEntity.h"

#include "economy/AllDataMgr.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "framework/utils/LayersConst.h"
#include "platform/Random.h"
#include "world/placement/CellTable.h"
#include "world/placement/MapEntity.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/OrnamentPosTrigger.h"
#include "world/placement/OrnementEntityTouch.h"
#include "world/placement/TransformText.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace tess {
namespace {

constexpr int kStoneWithVariants = 21001;
constexpr int kStoneVariants = 9;

// The height of the model above the entity, once confirmed and while edited.
constexpr float kResting = 0.05F;
constexpr float kFloating = 0.15F;

// UserOrnamentInfo::idleIndex
constexpr int kOnLand = 1;
constexpr int kOnOrnament = 2;

} // namespace

TESS_COMPONENT(OrnamentEntity);

void OrnamentEntity::Init(Shared<UserOrnamentInfo> userOrnamentInfo, bool isInit) {
    curUserOrnamentInfo = std::move(userOrnamentInfo);
    // The model is swapped before InitMat and the search for renderers, so that these meet the
    // variant and not a model that is about to be destroyed.
    if (curUserOrnamentInfo->row().id == kStoneWithVariants)
        chooseStoneVariant();

    InitMat();
    for (const Renderer* part : ModeTr().getAllInChildren<Renderer>())
        cacheEntityTouchLst.emplace_back(part->node().getOrAdd<OrnementEntityTouch>())->Init(*this);
    for (OrnamentPosTrigger* trigger : node().getAllInChildren<OrnamentPosTrigger>()) {
        allPosTrigger.emplace_back(trigger)->Init(*this);
        // The main trigger is the one at exactly local zero, or else the first one found. Without
        // triggers it stays null, and the getters that go through it return null or an empty
        // optional.
        if (!curOrnamentTrigger && trigger->node().localPosition() == Vec3(0))
            curOrnamentTrigger = trigger;
    }
    if (!curOrnamentTrigger && !allPosTrigger.empty())
        curOrnamentTrigger = allPosTrigger.front();

    InitMapEneity(MapEntityType::Ornament);
    InitCreateFx(LayersConst::Fx);
    if (auto* animation = node().getInChildren<Animation>())
        animation->setSpeed(GameMgr::getInst().allAnimSpeed);
    // Its record holds the pose that it takes, though perhaps not in the words that writing it again would use.
    if (isInit && !curUserOrnamentInfo->localPosition.empty()) {
        takePose(*curUserOrnamentInfo);
        // Noting the pose as already recorded lets IdleOrnamentPos leave the texts as they are
        // until the ornament really moves.
        recorded = {curUserOrnamentInfo.get(), node().localPosition(), node().localRotation(), node().localScale()};
    }
    PushMovePos();
    setIsStartTrigger(false);
}

void OrnamentEntity::chooseStoneVariant() const {
    // The upper bound is exclusive, hence the + 1: the draw is 1 to 9, and the path ends in 01 to
    // 09.
    const std::string path =
        fmt::format("Model/OriginMode/Ornament/shitou_01_01_0{}", rng().range(1, kStoneVariants + 1));
    if (Node* variant = ResourcesMgr::getInst().getPrefab(path, &ModeTr())) {
        variant->setLocalPosition(Vec3(0));
        // The old model goes only once a variant is there, so a failed load leaves the ornament
        // with its model. This counts on the variant standing after the old model among the
        // children.
        ModeTr().childAt(0).destroyNow();
    }
}

void OrnamentEntity::takePose(const UserOrnamentInfo& record) {
    if (record.localPosition.empty())
        return;
    node().setLocalPosition(ConvertUtils::StringToVector3(record.localPosition));
    node().setLocalEulerAngles(ConvertUtils::StringToVector3(record.localEurAngle));
    node().setLocalScale(ConvertUtils::StringToVector3(record.lossySacle));
}

void OrnamentEntity::setIsStartTrigger(bool isEdited) {
    setEnabled(isEdited);
    // None differs from both verdicts, so the next update is sure to paint, whatever it finds.
    changeColorFlag = ColorFlag::None;
    // Until it is first confirmed, a built ornament keeps the height of its template's model.
    if (isEdited)
        ModeTr().setLocalPosition(kUp * kFloating);
    for (const Handle<OrnementEntityTouch>& touch : cacheEntityTouchLst) {
        if (isEdited)
            touch->onSelect();
        else
            touch->onUnSeleck();
    }
    setBottonRed(isEdited);
}

void OrnamentEntity::update() {
    refreshTriggerRayCheck();
    setBottonRed(true);
    const ColorFlag wanted = IsTruePos() ? ColorFlag::Valid : ColorFlag::Invalid;
    // Painting happens only when the verdict changes: Valid, Valid, Invalid after None paints gray
    // once and then red once.
    if (std::exchange(changeColorFlag, wanted) != wanted)
        setStandardColor(wanted == ColorFlag::Valid ? MaterialUtils::Mat_Gray() : MaterialUtils::Mat_Red());
}

void OrnamentEntity::setBottonRed(bool isShown) const {
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        trigger->setCurMeshActive(isShown);
}

void OrnamentEntity::ReSetMaterial() {
    EntityBase::ReSetMaterial();
    setIsStartTrigger(false);
    // Ending the edit does not touch the height, so the model is lowered from 0.15 to 0.05 here.
    ModeTr().setLocalPosition(kUp * kResting);
}

// All let go before any takes, or a trigger would find its new cell held by a neighbour that has not moved on yet.
void OrnamentEntity::refreshTriggerRayCheck() {
    releaseCells();
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        trigger->RefreshRayCheck();
}

void OrnamentEntity::setOrnamentPos(const tess::MapEntity& map) {
    // Nothing is done when the map, the pose and the held cells are those of the last seating.
    // heldCells leaves out triggers without a cell, so the count must match too: an ornament of
    // three triggers that got only two cells is tried again at each call.
    if (seated.map == &map && seated.poseVersion == node().poseVersion() &&
        seated.cells.size() == allPosTrigger.size() && heldCells() == seated.cells)
        return;
    releaseCells();
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        trigger->testOranemntPos(map.getOrnamentPosItem(trigger->node().position()));
    seated = {&map, node().poseVersion(), heldCells()};
}

void OrnamentEntity::releaseCells() {
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        trigger->release();
}

bool OrnamentEntity::IsTruePos() {
    // An ornament without triggers counts as well placed, since all_of holds for an empty list.
    return std::ranges::all_of(allPosTrigger, [](const auto& trigger) { return trigger->canIdlePos(); });
}

OrnamentPosItem* OrnamentEntity::GetOrnamentPosItem() const {
    return curOrnamentTrigger ? curOrnamentTrigger->curOrnamentPosItem() : nullptr;
}

std::optional<Vec3> OrnamentEntity::getOrnaemntPos() const {
    return curOrnamentTrigger ? curOrnamentTrigger->getStandPos() : std::nullopt;
}

std::optional<Vec3> OrnamentEntity::getStanderLandPosY() const {
    return curOrnamentTrigger ? curOrnamentTrigger->getLandStandPos() : std::nullopt;
}

OrnamentPosItem* OrnamentEntity::foreignCellAt(const RaycastHit& hit) const {
    const auto* map = hit.node->get<tess::MapEntity>();
    // A map on this ornament or below it is left out, so that the ornament is not stood on itself.
    return map && !hit.node->isWithin(node()) ? map->getOrnamentPosItem(hit.point) : nullptr;
}

template <class Visit>
bool OrnamentEntity::visitCellsUnder(const tess::MapEntity& map, Vec3 place, Quat facing, Visit visit) const {
    // This is the turn from the present rotation to the wanted one, so the present offsets can be
    // used without moving the node. About one axis, from 30 degrees now to a facing of 90, it is a
    // turn of 60.
    const Quat turn = facing * glm::inverse(node().rotation());
    // The walk ends at the first trigger that is off the map or that the visitor refuses, so the
    // visitor may have seen only some of the cells.
    return std::ranges::all_of(allPosTrigger, [&](const Handle<OrnamentPosTrigger>& trigger) {
        OrnamentPosItem* cell = map.getOrnamentPosItem(place + turn * (trigger->node().position() - node().position()));
        return cell && visit(*cell);
    });
}

// A footprint in all its turns, together with the offsets and the frame it was made from. These
// tell whether the next search can use it again.
struct OrnamentEntity::Turned {
    std::vector<Vec3> offsets;
    CellTable::Frame frame;
    CellTable::Footprint footprint;
};

std::optional<OrnamentEntity::Room> OrnamentEntity::findRoom(const tess::MapEntity& map, Vec3 near) const {
    return findRoom(map, near, &OrnamentPosItem::isFree);
}

std::optional<OrnamentEntity::Room> OrnamentEntity::findRoom(const tess::MapEntity& map, Vec3 near,
                                                             const CellTest& isFree) const {
    // The footprint is turned once for each turn rather than at every cell, into the map's own space, where each of its
    // cells is found by its hexagon. Its origin, which no turn moves, comes first and is tried once for all turns: on a
    // crowded map that is the cell most often taken.
    const std::vector<Vec3> offsets = footprint();
    // footprint puts zero offsets in front, so looking at the first one is enough.
    const bool hasOrigin = !offsets.empty() && offsets.front() == Vec3(0);
    const CellTable& cells = map.table();
    const CellTable::Frame frame = cells.frame();
    const auto isSame = [&](const Turned& last) {
        // The sizes are compared before the bytes, so memcmp does not read past the shorter list.
        // The bytes must match exactly: 0.0 and -0.0 count as different, which costs a rebuild but
        // gives no wrong result.
        return last.frame == frame && last.offsets.size() == offsets.size() &&
               std::memcmp(last.offsets.data(), offsets.data(), offsets.size() * sizeof(Vec3)) == 0;
    };
    if (!lastTurned || !isSame(*lastTurned))
        lastTurned = std::make_shared<const Turned>(Turned{offsets, frame, CellTable::Footprint(frame, offsets)});
    const CellTable::Footprint& turned = lastTurned->footprint;
    const auto isFreeAt = [&](Placement at, std::size_t part) {
        const int cell = cells.cellOf(turned, at, part);
        // A negative index means that this part has no cell, and the check keeps it from being
        // used as one.
        return cell >= 0 && isFree(cells.cell(cell));
    };

    std::optional<Room> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int origin = 0; origin < cells.size(); ++origin) {
        if (hasOrigin && !isFreeAt({origin, 0}, 0))
            continue;
        const float distance = glm::distance(cells.cell(origin).node().position(), near);
        // Only a strictly nearer cell goes on to the turns, so of two at the same distance the
        // earlier wins. After a find at 0.5, a cell at 0.7 costs no more than its origin test and
        // this one.
        if (distance >= nearestDistance)
            continue;
        // The first turn that fits ends the search at this cell, so the order of kTurns is an
        // order of preference.
        for (int turn = 0; turn < std::ssize(kTurns); ++turn) {
            // A turn that covers the cells of an earlier one has no room where that had none.
            if (turned.repeats(turn) >= 0)
                continue;
            bool fits = true;
            for (std::size_t part = hasOrigin ? 1 : 0; fits && part < turned.size(); ++part)
                fits = isFreeAt({origin, turn}, part);
            if (fits) {
                nearest = Room{&cells.cell(origin), kTurns.at(turn)};
                nearestDistance = distance;
                break;
            }
        }
    }
    return nearest;
}

std::vector<OrnamentPosItem*> OrnamentEntity::cellsUnder(const tess::MapEntity& map, Vec3 place, Quat facing) const {
    std::vector<OrnamentPosItem*> cells;
    const bool isOnMap = visitCellsUnder(map, place, facing, [&cells](OrnamentPosItem& cell) {
        cells.push_back(&cell);
        return true;
    });
    // Cells gathered before a gap are dropped, so a caller gets the whole footprint or nothing. An
    // empty list can also mean that there are no triggers.
    return isOnMap ? cells : std::vector<OrnamentPosItem*>();
}

// The footprint keeps its own scale: the layouts and the templates all have 1.
std::vector<OrnamentPosItem*> OrnamentEntity::cellsUnder(const tess::MapEntity& map, const EntityBase& support,
                                                         const UserOrnamentInfo& pose) const {
    const Node& base = support.node();
    // The recorded pose is local to the support, so both parts are brought into the world through
    // it before the cells are looked up.
    return cellsUnder(map, base.transformPoint(ConvertUtils::StringToVector3(pose.localPosition)),
                      base.rotation() * fromEuler(ConvertUtils::StringToVector3(pose.localEurAngle)));
}

std::vector<OrnamentPosItem*> OrnamentEntity::heldCells() const {
    std::vector<OrnamentPosItem*> cells;
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        if (OrnamentPosItem* cell = trigger->curOrnamentPosItem())
            cells.push_back(cell);
    return cells;
}

std::vector<Vec3> OrnamentEntity::footprint() const {
    std::vector<Vec3> offsets;
    offsets.reserve(allPosTrigger.size());
    // The offsets lie along the world's axes and already contain the present rotation, so the
    // turns that findRoom tries are counted from how the ornament faces now.
    for (const Handle<OrnamentPosTrigger>& trigger : allPosTrigger)
        offsets.push_back(trigger->node().position() - node().position());
    // Zero offsets move to the front, where findRoom looks for the origin, and the others keep the
    // order of their triggers.
    std::stable_partition(offsets.begin(), offsets.end(), [](Vec3 offset) { return offset == Vec3(0); });
    return offsets;
}

void OrnamentEntity::moveInto(const Room& room) {
    node().setPosition(room.cell->node().position());
    // The turn is added to the present rotation, as findRoom counted it: an upright ornament at 30
    // degrees with a turn of 60 ends at 90. It must therefore not be rotated between the search
    // and this call.
    node().setRotation(angleAxis(room.turn, kUp) * node().rotation());
}

EntityBase* OrnamentEntity::support() const {
    return node().parent() ? node().parent()->get<EntityBase>() : nullptr;
}

void OrnamentEntity::settleOn(EntityBase& support, bool clearBackMove) {
    // The cells and the parent come first, because the record holds a local pose. Written earlier,
    // it would be relative to the former support.
    takeCellsOn(support);
    IdleOrnamentPos(support.uniqueID(), support.node().get<OrnamentEntity>() ? kOnOrnament : kOnLand, clearBackMove);
}

void OrnamentEntity::takeCellsOn(EntityBase& support) {
    if (this->support() != &support)
        node().setParent(&support.node());
    if (support.MapEntity())
        setOrnamentPos(*support.MapEntity());
}

void OrnamentEntity::IdleOrnamentPos(std::int64_t uniqueLandID, int idleIndex, bool clearBackMove) {
    UserOrnamentInfo& record = *curUserOrnamentInfo;
    const Recorded pose{&record, node().localPosition(), node().localRotation(), node().localScale()};
    // The texts are written anew only when the pose or the record itself has changed, so a new
    // record gets them even if the ornament has not moved. The support's id and the index below
    // are written each time.
    if (std::exchange(recorded, pose) != pose) {
        record.localPosition = transformText(pose.position);
        record.localEurAngle = transformText(node().localEulerAngles());
        // It is read back as the local scale.
        record.lossySacle = transformText(pose.scale);
    }
    record.uniqueLandID = uniqueLandID;
    record.idleIndex = idleIndex;
    // The stack is cleared before the push, so that the present pose is what remains in it.
    if (clearBackMove)
        ClearMoveStack();
    PushMovePos();
}

std::int64_t OrnamentEntity::uniqueID() const {
    return curUserOrnamentInfo->uniqueID;
}

void OrnamentEntity::DestoryThis() {
    AllDataMgr::getInst().RemoveOrnamentInfoLst(curUserOrnamentInfo);
    // This comes last, since the component belongs to the node that is destroyed and none of its
    // members may be used afterwards.
    node().destroyNow();
}

} // namespace tess
