#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tess {

class Material;
class RenderQueue;

using Materials = std::vector<std::shared_ptr<Material>>;

/// A component that cameras draw while it is enabled and its node is active. Its materials are shared with every
/// other renderer that names them, which is what lets them be drawn together: swap them freely, but change only an
/// ownMaterial().
class Renderer : public Component {
public:
    static void describe(Attributes& attributes);

    /// The first material, or none.
    std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_.front(); }
    void setMaterial(std::shared_ptr<Material> material);
    const Materials& materials() const { return materials_; }
    void setMaterials(Materials materials);
    /// Replaces the first material with a copy of its own, unless it has one. Throws if it has none at all.
    Material& ownMaterial();

    /// Adds what it draws for a camera whose mask holds its layer. Only here may it touch the graphics card.
    virtual void collect(RenderQueue& queue) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    virtual void onMaterialsChanged() {}

private:
    friend class RenderSystem;

    Materials materials_;
    std::shared_ptr<Material> ownMaterial_;
    std::size_t placeInSystem_ = 0;
};

} // namespace tess
