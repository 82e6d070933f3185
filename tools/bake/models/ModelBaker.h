#pragma once

#include "bake/shell/Baker.h"

namespace tess {

/// One job for each recipe file of content/models, which bakes its models, templates, layouts and icons.
/// The files in content/models/shared hold definitions that every recipe can use.
std::vector<BakeJob> modelJobs(const std::filesystem::path& content);

/// Draws everything that a recipe file makes on one sheet, a PNG, and prints the counts of triangles and cells.
void previewRecipe(const std::filesystem::path& content, const std::filesystem::path& recipe,
                   const std::filesystem::path& sheet);

} // namespace tess
