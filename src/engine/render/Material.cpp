/*
 * Keeps a material's properties in a short list searched by name, and its keywords in a sorted
 * one. Setters go through findOrAdd() and replace what is there; getters go through find() and
 * never add.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace tess {

Material::Material(std::shared_ptr<Shader> shader, RenderState renderState, std::string name)
    : state(renderState), shader_(std::move(shader)), name_(std::move(name)) {}

void Material::setVector(std::string_view name, glm::vec4 value) {
    findOrAdd(name).value = value;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    findOrAdd(name).texture = std::move(texture);
}

const glm::vec4* Material::findVector(std::string_view name) const {
    const Property* property = find(name);
    // A property that only had a texture set is found too, and gives a zero vector.
    return property ? &property->value : nullptr;
}

float Material::getFloat(std::string_view name) const {
    const Property* property = find(name);
    return property ? property->value.x : 0;
}

std::shared_ptr<Texture> Material::texture(std::string_view name) const {
    const Property* property = find(name);
    return property ? property->texture : nullptr;
}

void Material::setKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps each keyword single, and the sorted insertion makes the list the same
    // whatever order they were set in.
    std::erase(keywords_, keyword);
    if (on)
        keywords_.emplace(std::ranges::lower_bound(keywords_, keyword, std::less<>()), keyword);
}

const Material::Property* Material::find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

Material::Property& Material::findOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    // Adding may move the whole list, so the reference is to be used at once.
    return found == properties_.end() ? properties_.emplace_back(Property{std::string(name)}) : *found;
}

} // namespace tess
