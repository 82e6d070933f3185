/*
 * Keeps a renderer's materials and its place in the RenderSystem. Changes go through the two
 * setters, which call onMaterialsChanged() only if something differs.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Attributes.h"

#include <stdexcept>

namespace tess {

void Renderer::describe(Attributes& attributes) {
    const auto read = [](Renderer& self, std::string_view paths) {
        Materials materials;
        for (const std::string_view path : splitList(paths, ","))
            materials.push_back(Material::load(path));
        self.setMaterials(std::move(materials));
    };
    attributes.shorthand<Renderer>("material", read);
    // Both names take a list separated by commas, and replace all materials.
    attributes.shorthand<Renderer>("materials", read);
    attributes.copied(&Renderer::materials_);
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    if (material == this->material())
        return;
    // Makes room for a first material if there is none, and leaves any others in place.
    materials_.resize(std::max<std::size_t>(materials_.size(), 1));
    materials_.front() = std::move(material);
    onMaterialsChanged();
}

void Renderer::setMaterials(Materials materials) {
    if (materials == materials_)
        return;
    materials_ = std::move(materials);
    onMaterialsChanged();
}

Material& Renderer::ownMaterial() {
    if (!material())
        throw std::logic_error(node().path() + " has no material");
    // Once another material has been set, the earlier copy no longer matches and a new one is
    // cloned.
    if (material() != ownMaterial_) {
        ownMaterial_ = material()->clone();
        setMaterial(ownMaterial_);
    }
    return *ownMaterial_;
}

void Renderer::onEnable() {
    renderSystem().add(*this);
}

void Renderer::onDisable() {
    renderSystem().remove(*this);
}

} // namespace tess
