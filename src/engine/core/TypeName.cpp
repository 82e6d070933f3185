/*
 * Demangles a runtime type name and drops a leading tess:: from it.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tess {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null when it fails, and the
    // raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    constexpr std::string_view kNamespace = "tess::";
    const std::string_view name = readable ? readable.get() : type.name();
    return std::string(name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name);
}

} // namespace tess
