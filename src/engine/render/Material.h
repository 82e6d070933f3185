#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace tess {

class Shader;
class Texture;

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Screen, Multiply };

/// How a material's pixels meet those already drawn.
struct RenderState {
    /// Lower queues are drawn first. From kTransparentQueue on, Alpha and Premultiplied are drawn back to front.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool twoSided = false;
    int queue = kOpaqueQueue;

    /// For flat things drawn in order: the interface, and blits.
    static RenderState overlay(Blend blend = Blend::Alpha) { return {blend, false, false, true, kTransparentQueue}; }

    bool needsSorting() const {
        return queue >= kTransparentQueue && (blend == Blend::Alpha || blend == Blend::Premultiplied);
    }
};

/// A shader with values for its properties. Renderers share a material, and are batched by it: change a clone() to
/// change one of them alone. A material without a shader draws nothing.
///
///     <Material shader="Reef" blend="alpha" depthTest="true" depthWrite="false" twoSided="true" queue="3000"
///               keywords="CAUSTICS PREVIEW">
///       <Float name="_Power" value="2"/>   <Vector name="_Axis" value="0 1 0"/>   <Color name="_Color"
///       value="#FF8800"/> <Texture name="_MainTex" value="Textures/Sand" filter="mipmaps" wrap="repeat"/>
///     </Material>
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, RenderState renderState = {}, std::string name = {});

    /// The shared asset "<path>.xml". A mistake is a problem logged with file and line, and gives none.
    static std::shared_ptr<Material> load(std::string_view path);
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    Shader* shader() const { return shader_.get(); }

    void setFloat(std::string_view name, float value) { setVector(name, glm::vec4(value)); }
    void setColor(std::string_view name, Color value) { setVector(name, value.toVec4()); }
    void setVector(std::string_view name, glm::vec4 value);
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Null for a property that was never set. A float is in every component.
    const glm::vec4* findVector(std::string_view name) const;
    float getFloat(std::string_view name) const;
    std::shared_ptr<Texture> texture(std::string_view name = "_MainTex") const;

    void setKeyword(std::string_view keyword, bool on);
    const std::vector<std::string>& keywords() const { return keywords_; }

    RenderState state;

private:
    struct Property {
        std::string name;
        glm::vec4 value{0};
        std::shared_ptr<Texture> texture;
    };

    const Property* find(std::string_view name) const;
    Property& findOrAdd(std::string_view name);

    std::shared_ptr<Shader> shader_;
    std::string name_;
    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
};

} // namespace tess
