#pragma once

namespace tess {

enum class ProsperityEnterType { MainScene = 1, Function = 2 };

/// The open data of "ProsperityPanel".
struct ProsperityPanelInfo {
    /// The screen that the back button returns to.
    ProsperityEnterType enterType = ProsperityEnterType::MainScene;
};

} // namespace tess
