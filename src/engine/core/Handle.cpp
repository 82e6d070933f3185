/*
 * Throws the error for an empty handle, with the target type in its text.
 */
#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace tess {

void throwEmptyHandle(const std::type_info& type) {
    throw std::logic_error("used an empty handle to a " + typeName(type));
}

} // namespace tess
