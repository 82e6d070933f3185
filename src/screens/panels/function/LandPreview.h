#pragma once

namespace tess {

enum class LandUserType;

/// Leaves the function panel for the editor, with a preview of a land that is paid for when it is confirmed.
void previewLand(int landId, LandUserType type);

} // namespace tess
