#pragma once

#include "bake/models/Piece.h"
#include "bake/shell/BakeOutput.h"

namespace tess {

/// These write what the tank needs besides the model. The templates only give the measures of a piece:
/// what its nodes carry is said once, in Styles/Entities.xml.
void writeLandTemplate(const Piece& land, BakeOutput& output);
void writeOrnamentTemplate(const Piece& ornament, BakeOutput& output);
void writeIslandLayout(const Piece& island, BakeOutput& output);

} // namespace tess
