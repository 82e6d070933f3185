#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextBlock.h"

namespace tess {

class Painter;

/// A flat picture in the xy plane of a node of the 3D scene, a hundred canvas units to one of the node's. It is seen
/// from both sides, over everything else that its camera draws; all of them together are one draw call.
class WorldGraphic : public Component {
public:
    static constexpr float kUnitSize = 0.01f;

    static void describe(Attributes& attributes);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    virtual void paint(Painter& painter) = 0;

    void onEnable() override;
    void onDisable() override;

private:
    Color color_;
};

/// A text in the scene, aligned about its node.
class TextMesh : public WorldGraphic {
public:
    static void describe(Attributes& attributes);

    const std::string& text() const { return block_.text(); }
    void setText(std::string_view text) { block_.setText(text); }

    void paint(Painter& painter) override;

private:
    TextBlock block_;
    float fontSize_ = 50;
    Alignment alignment_;
    Color outline_ = kClear;
};

/// A sprite in the scene, with its pivot at its node.
class SpriteRenderer : public WorldGraphic {
public:
    static void describe(Attributes& attributes);

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    void paint(Painter& painter) override;

private:
    SpritePtr sprite_;
};

} // namespace tess
