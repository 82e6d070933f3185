#pragma once

#include "engine/scene/Node.h"
#include "framework/PreCameraPos.h"

namespace tess {

class CM_BaseCtrl;

/// The tank's camera, and the one door through which the game moves it. It picks the control scheme of the profile,
/// lets it read input while the player may act on the tank, and lets it place the camera unless an entity is being
/// dragged. The requests are those of CM_BaseCtrl; before Init there is no scheme and they do nothing.
class FT_CameraController : public Component {
public:
    static void describe(Attributes& attributes);

    /// Centres the start view on the fish walls, and starts the tutorial for a player who has not begun it.
    void Init();
    /// Centres the start view again. The camera goes there at its next reset.
    void refreshMiddlePos();

    /// In the editor the fish are hidden, and two more cameras draw the cells and ornaments.
    void activeEditorCameraMode(bool isActive);
    void activeFxCamera(bool isActive);

    /// Plays the feeding show in front of the camera, for 15 seconds.
    void onStartFishEarning();

    PreCameraPos getPreCameraPos() const;
    /// Glides back to the pose that the game manager keeps, if there is one, and clears it. False if there is none.
    bool restoreCameraPos();
    /// Glides back to the kept pose, or else to the start view.
    void returnHome();
    /// Frames the land nearest the target from these angles, at the distance that the camera has: the target keeps its
    /// height and moves across to the line of sight through the land's middle. Without lands it stays.
    void lookAtLand(float pitch, float yaw);

    void reSetCameraPos();
    void setCameraFollow(Vec3 point, float distance);
    void setCameraFollow2(Vec3 point, float distance);
    void setCameraFollow(Vec3 point);
    void resetCameraY();
    void cacheFollowTarget(Node& target, float distance);
    void clearCameraTargetTr();
    void setDistance(float value);
    void setCameraMaxDistance(float distance);
    void setLimitedAngleY(float value);
    void setMoveLimitedAngleY(float value);
    void setLimitedAngleX(float value);
    void setCameraRight();
    void setCameraLeft();

    void update() override;
    void lateUpdate() override;

    Handle<CM_BaseCtrl> cM_BaseCtrl;

private:
    void centreStartTarget();

    Handle<Node> startOrTr;
};

} // namespace tess
