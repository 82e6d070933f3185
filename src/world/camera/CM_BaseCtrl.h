#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "framework/PreCameraPos.h"
#include "world/camera/PointerTrail.h"

namespace tess {

/// A camera that orbits a target. Requests and input change only the wanted target, distance, yaw and pitch; the
/// placement step holds those within their limits and eases the camera towards them. A subclass reads the input.
class CM_BaseCtrl : public Component {
public:
    /// In place of an angle: no lock, or no request.
    static constexpr float kNoAngle = -1;
    /// The floor over which the target may move, unless it is limited otherwise. A land within it can be framed.
    inline static const Bounds kPanArea{{-50, 0, -38}, {50, 0, 30}};

    /// Takes the start target from a node and the angles from the camera, and resets.
    void Init(const Node& startPos);

    /// The input step.
    virtual void OnCameraUpdate() = 0;
    /// The placement step.
    void OnCameraLaterUpdate();
    /// Jumps as close as the camera may go. A second finger ends the following of an object instead.
    void setStaticFollow();

    /// Back to the start target and distance. The angles stay.
    void reSetCameraPos();
    /// Only waits for the ends of two frames. Nothing in the game starts it.
    Routine DelayResetCameraPos();
    /// Aims above or below a point, at the height that the target has.
    void setCameraFollow(Vec3 point, float newDistance);
    /// Aims at a point.
    void setCameraFollow2(Vec3 point, float newDistance);
    void setCameraFollow(Vec3 point) { targetVec = point; }
    void resetCameraY() { targetVec.y = orginTargetVec.y; }
    /// Shifts the view to make room for a panel at the side.
    void setCameraRight() { shiftSideways(1); }
    void setCameraLeft() { shiftSideways(-1); }

    /// Follows a node until the next reset, and allows zooming far out. A distance of 0 keeps the current one.
    void cacheFollowTarget(Node& target, float newDistance);
    void clearCameraTargetTr() { targetTr = nullptr; }

    void setDistacne(float value) { distance = value; }
    void setCameraMaxDistance(float value) { distance = yMaxLimit = value; }
    /// The least and the greatest distance.
    void setYLimitValue(float min, float max);
    void setHorizonMoveLimited(float maxX, float minX, float maxZ, float minZ);

    /// Locks the pitch.
    void setLimitedAngleY(float value) { yLimitedAngle = value; }
    /// Asks once for a pitch.
    void setMoveLimitedAngleY(float value) { yMoveLimitedAngle = value; }
    /// Asks once for a yaw.
    void setLimitedAngleX(float value) { xLimitedAngle = value; }

    /// The wanted target and distance, with the angles that the camera shows now.
    PreCameraPos getPreCameraPos() const;
    /// Where the camera is going rather than where it is: the wanted yaw and pitch, in degrees, and distance.
    float wantedYaw() const { return x; }
    float wantedPitch() const { return y; }
    float wantedDistance() const { return distance; }
    /// The followed node's position, or else the target point.
    Vec3 focus() const { return targetTr ? targetTr->position() : targetVec; }

    static float ClampAngle(float angle, float min, float max);

    /// The target that a reset returns to.
    Vec3 orginTargetVec{0};

protected:
    /// Degrees of yaw and of pitch for a thousand pixels.
    static constexpr float xSpeed = 250;
    static constexpr float ySpeed = 120;

    /// Turns as a pointer that has moved by some pixels asks.
    void orbit(Vec2 pixels);
    void turn(float yaw, float pitch);
    /// The pointer pan: while the mouse button is held, the scene goes with the pointer.
    void HorizonMove();
    /// One step of a pan: moves the target so that the scene goes with the pointer. Up the screen is along `ahead`.
    void onMobileHroizonMove(Vec2 pixels, Vec3 ahead);
    /// The camera's forward, laid flat.
    Vec3 heading() const;
    /// Comes closer, or backs away for a negative amount, unless the distance is at that limit.
    void zoom(float amount);

private:
    void CheckEnterEditorAction(bool isEditor);
    void shiftSideways(float side);
    void applyLimits();
    void approachWantedPose(float fraction);

    PointerTrail horizonTrail;
    Vec3 targetVec{0};
    Handle<Node> targetTr;
    float distance = 20;
    float yMinLimit = 1;
    float yMaxLimit = 20;
    /// The wanted yaw and pitch.
    float x = 0;
    float y = 0;
    float yLimitedAngle = kNoAngle;
    float xLimitedAngle = kNoAngle;
    float yMoveLimitedAngle = kNoAngle;
    float horizonMax_X = kPanArea.max.x;
    float horizonMin_X = kPanArea.min.x;
    float horizonMax_Z = kPanArea.max.z;
    float horizonMin_Z = kPanArea.min.z;
};

} // namespace tess
