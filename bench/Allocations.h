#pragma once

#include <cstddef>

namespace tess {

/// How often this thread has called operator new.
std::size_t allocationCount();

} // namespace tess
