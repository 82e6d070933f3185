/*
 * Looks up, by linear search, what a component class has listed in its describe.
 */
#include "engine/scene/Attributes.h"

#include <algorithm>

namespace tess {

const Attributes::Attribute* Attributes::find(std::string_view name) const {
    const auto found = std::ranges::find(list_, name, &Attribute::name);
    // Entries made by copied have an empty name and no reader, so an empty name gives null.
    return found == list_.end() || !found->read ? nullptr : &*found;
}

const Attributes::ElementReader* Attributes::findElement(std::string_view tag) const {
    for (const auto& [known, reader] : elements_)
        if (known == tag)
            return &reader;
    return nullptr;
}

} // namespace tess
