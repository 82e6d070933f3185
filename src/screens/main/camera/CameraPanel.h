#pragma once

#include "engine/ui/Sprite.h"
#include "framework/ui/ViewBase.h"
#include "screens/main/camera/CaptureScreenUtils.h"

namespace tess {

/// The photo mode, in place of the main screen; the player goes on steering the tank's camera. The shutter asks the
/// phone's permission, and the shot is taken when that answers.
class CameraPanel : public PanelBase {
public:
    static void describe(Attributes& attributes);

    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    bool onMessage(std::string_view name, std::string_view argument) override;

    /// "0" is a refusal.
    void checkPermissionsBack(std::string_view data);

    // The steps of a photo one at a time, for trying them on a device.
    void shot();
    void load();
    void save();
    static void onResetClick();

private:
    /// The buttons for aiming, for a photo that has been saved, and for one that awaits the player's verdict.
    enum class Group { Shot = 1, Save = 2, Check = 3 };

    void showTrView(Group group);
    void setZoomed(bool zoomed);

    Routine phoneShot();
    Routine desktopShot();
    Routine flashAndShow(CaptureScreenUtils::Shot taken, std::string time, float flashSeconds);
    void showPhoto(Bitmap picture);
    void showTime(const std::string& time);
    void reportSave(bool isSaved, float fadeSeconds);

    void onZoomClick();
    void onSaveClick();
    void onReShootClick();
    void onCloseClick();

    Handle<CaptureScreenUtils> captureScreenUtils;
    Handle<Node> showImg;
    /// The zoom button's two faces.
    SpritePtr sp_x1;
    SpritePtr sp_x2;
    bool isZoomed = false;
    bool isShotWritten = false;
};

} // namespace tess
