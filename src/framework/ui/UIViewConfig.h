#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tess {

/// The layers of the UI, lowest first. Each is a child of that name under the UI root.
enum class UILayerType {
    UILT_Default = 0,
    UILT_Background = 10,
    UILT_Panel = 20,
    UILT_View = 30,
    UILT_Popout = 40,
    UILT_GuideView = 50,
    UILT_Mask = 60,
    UILT_Loading = 70,
};

std::string_view layerName(UILayerType layer);

/// Where a view's template lies and on which layer the view lives.
struct UIRegisterData {
    std::string_view uiName;
    /// The template's folder under "Prefabs/UI/", with its closing slash.
    std::string_view uiPath;
    UILayerType uiLayerType;

    std::string getResPath() const;
};

/// The registry of every view and overlay of the game.
namespace UIViewConfig {

std::span<const UIRegisterData> uIRegisterDataLst();

/// The row of that name, or null.
const UIRegisterData* find(std::string_view uiName);

} // namespace UIViewConfig
} // namespace tess
