#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace tess {

class MapEntity;
class OrnamentEntity;
enum class MapEntityType;

/// What lands and ornaments have in common: a model under "Mode" that the editor can paint, the cells under "Maps"
/// that others can stand on, the places that the back button returns to, and the effect with which they appear.
class EntityBase : public Component {
public:
    /// Of its record: what the ornaments on it name as their support.
    virtual std::int64_t uniqueID() const = 0;

    Node& ModeTr() const { return node().child("Mode"); }

    /// Null for an entity that nothing can stand on.
    tess::MapEntity* MapEntity() const;
    /// Shows or hides the cells, if it has any. Rays find only cells that are shown.
    void onActiveMap(bool isActive) const;

    /// The ornaments that stand directly on it.
    std::vector<OrnamentEntity*> riders() const;
    /// Records the pose of every placed ornament on it, however high in a stack. They forget their earlier places.
    void recordOrnaments();

    /// Whether it may stay where it is being placed.
    virtual bool IsTruePos() = 0;

    void setRed();
    void setGreen();
    /// Paints the whole model in one material.
    virtual void setStandardColor(const std::shared_ptr<Material>& mat);
    /// Gives the model its own materials back.
    virtual void ReSetMaterial();

    bool IsCanBackPrePos() const { return !curMovePosStack.empty(); }
    void PushMovePos() { curMovePosStack.push_back(node().position()); }
    /// Goes to the place that was pushed before the last one. The first place is never forgotten.
    void PopMovePos();
    void ClearMoveStack() { curMovePosStack.clear(); }

    /// Plays or ends the appear effect, together with the camera that draws it.
    void activeCreateFx(bool isActive);

protected:
    /// Takes note of the model's renderers and their materials.
    void InitMat();
    void InitMapEneity(MapEntityType type);
    /// The effect is made when it is first played, unless the template has one: most entities never play it.
    void InitCreateFx(int layer, float scale = 1);

private:
    struct Part {
        Handle<Renderer> renderer;
        std::shared_ptr<Material> ownMaterial;
    };

    std::vector<Vec3> curMovePosStack;
    std::vector<Part> parts;
    Handle<tess::MapEntity> mapEntity;
    Handle<Node> createFx;
    int fxLayer = 0;
    float fxScale = 1;
};

} // namespace tess
