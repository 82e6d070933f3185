#pragma once

#include <string>
#include <typeinfo>

namespace tess {

/// The name of a class as it is written in the code, without our namespace.
std::string typeName(const std::type_info& type);

} // namespace tess
