#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>

namespace tess {

class MeshRenderer;
class OrnamentEntity;
class OrnamentPosItem;
struct RaycastHit;

/// One cell of an ornament's footprint. It holds the cell of a map that lies under it, if that is free, and the mesh
/// on its node shows in the editor whether it does. No cell is ever held twice.
class OrnamentPosTrigger : public Component {
public:
    void Init(OrnamentEntity& entity);
    /// The ornament whose footprint it is part of.
    OrnamentEntity* ornament() const;

    OrnamentPosItem* curOrnamentPosItem() const;
    bool canIdlePos() const { return static_cast<bool>(heldCell); }

    /// Takes the nearest free cell that is not far below it.
    void RefreshRayCheck();
    /// Takes a cell if there is one and it is free.
    void testOranemntPos(OrnamentPosItem* cell);
    void release();

    /// Where it would come to stand: on the topmost cell above or below it, free or not.
    std::optional<Vec3> getStandPos() const;
    /// The surface of the land above or below it.
    std::optional<Vec3> getLandStandPos() const;

    /// Shows it green or red, or hides it.
    void setCurMeshActive(bool isActive) const;
    MeshRenderer* CurModeMesh() const;

private:
    /// From some height above it, straight down. The nearest hit comes first.
    std::vector<RaycastHit> castDown(float height, float length, std::uint32_t layers) const;

    Handle<OrnamentEntity> curOrnamentEntity;
    Handle<OrnamentPosItem> heldCell;
    /// The topmost cell that the last look down found, held or not: its mesh is drawn against that ground.
    Handle<OrnamentPosItem> cellBelow;
    Handle<MeshRenderer> curModeMesh;
};

} // namespace tess
