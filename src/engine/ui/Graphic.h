#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace tess {

class Material;
class Painter;

/// A widget that is drawn. A node holds at most one.
class Graphic : public Widget {
public:
    static void describe(Attributes& attributes);

    Color color() const { return color_; }
    void setColor(Color color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// Whether its rectangle catches presses, however transparent it is drawn.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool catches) { raycastTarget_ = catches; }

    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Adds its light to what lies behind.
    bool additive() const { return additive_; }

    /// Null for the toolkit's own, the only one that batches. Another gets the picture as "_MainTex", with aUv from 0
    /// to 1 across it, the colour as aColor and the point in the node's own space as aNormal.xy. Texts ignore it.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// The length along an axis that it would like to have.
    virtual float preferredSize(int /*axis*/) { return 0; }
    /// Whether all it draws lies within its rectangle, so that it can be skipped when that is out of sight.
    virtual bool staysInRect() const { return true; }
    virtual void paint(Painter& painter) = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    bool wasGivenColor() const { return givenColor_; }

private:
    Color color_;
    std::shared_ptr<Material> material_;
    bool raycastTarget_;
    bool givenColor_ = false;
    bool grey_ = false;
    bool additive_ = false;
};

} // namespace tess
