#pragma once

#include "bake/models/Piece.h"
#include "bake/models/recipe/Recipe.h"

#include <span>

namespace tess {

/// Makes the lands, ornaments, islands and models of the last recipe, with the definitions of them all.
/// Throws a BakeError at the first mistake.
std::vector<Piece> makePieces(std::span<const Recipe> recipes);

} // namespace tess
