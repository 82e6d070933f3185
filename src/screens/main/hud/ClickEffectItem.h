#pragma once

#include "engine/scene/Node.h"
#include "framework/resources/ObjectPoolMgr.h"

namespace tess {

/// The amount of a tap, floating away. It plays the clip "Rise" of its template, which starts from a clean pose, and
/// then returns to its pool, also when its screen has closed meanwhile.
class ClickEffectItem : public Component, public IClickEffect {
public:
    void show(const std::string& str, Vec3 pos) final;

protected:
    virtual void write(const std::string& str) = 0;
    virtual void hide() = 0;
};

/// On a screen, for the player's own taps.
class MS_ClickEffectItem : public ClickEffectItem {
    void write(const std::string& str) override;
    void hide() override;
};

/// In the tank, for the automatic taps. It faces the camera.
class MS_ClickEffectItem_3D : public ClickEffectItem {
public:
    void lateUpdate() override;

private:
    void write(const std::string& str) override;
    void hide() override;
};

} // namespace tess
