/*
 * Keeps the table from template tags to component types, and builds a type's attribute list when
 * it is first asked for.
 */
#include "engine/scene/ComponentType.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Attributes.h"

#include <map>
#include <stdexcept>

namespace tess {
namespace {

// A local static is made on first use, so registrations during static initialisation find it
// whatever the order of the source files.
std::map<std::string_view, const ComponentType*>& typesByTag() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

ComponentType::ComponentType(const Traits& traits) : traits_(traits), name_(typeName(*traits.info)) {}

ComponentType::~ComponentType() = default;

std::unique_ptr<Component> ComponentType::create() const {
    return traits_.create();
}

const Attributes& ComponentType::attributes() const {
    if (!attributes_) {
        attributes_ = std::make_unique<Attributes>();
        traits_.describe(*attributes_);
    }
    return *attributes_;
}

const ComponentType* ComponentType::withTag(std::string_view tag) {
    const auto found = typesByTag().find(tag);
    return found == typesByTag().end() ? nullptr : found->second;
}

// The table keeps a view of the tag, not a copy, so its characters must outlive the table, as a
// literal's do.
bool ComponentType::registerAs(std::string_view tag) const {
    if (!typesByTag().emplace(tag, this).second)
        throw std::logic_error("two components are registered as " + std::string(tag));
    return true;
}

} // namespace tess
