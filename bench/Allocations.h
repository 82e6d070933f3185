#pragma once

#include <cstddef>

namespace tess {

/// How often this thread has called operator new.
std::size_t allocationCount();

/// The memory that the process holds now, with its libraries and a software rasteriser's buffers.
double residentMegabytes();

} // namespace tess
