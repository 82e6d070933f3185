#pragma once

#include "bake/models/sculpt/Sculpture.h"

#include <string>

namespace tess {

/// The bytes of a binary glTF file with the mesh "Model" and, when there is a far level, "Model_LOD1".
std::string encodeGlb(const Sculpture& near, const Sculpture* far);

} // namespace tess
