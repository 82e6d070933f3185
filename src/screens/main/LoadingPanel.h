#pragma once

#include "framework/ui/ViewBase.h"

#include <memory>

namespace tess {

class Image;
class RectTransform;
class Text;
struct SceneOperation;

/// The screen that covers a scene switch, opened with a `std::shared_ptr<SceneOperation>`. Its bar follows the load
/// and then fills by the clock, more slowly while the login is pending; when it is full, the new scene may come.
/// At its first opening the bar waits for the end of the opening animation.
class LoadingPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

    void update() override;
    bool onMessage(std::string_view name, std::string_view argument) override;

private:
    void SetProgress(float prg);

    Handle<Image> img_FG;
    Handle<RectTransform> Rect_Point;
    Handle<Text> txt_Value;
    std::shared_ptr<SceneOperation> asyncOperation;
    bool hasPlayedOpening = false;
};

} // namespace tess
