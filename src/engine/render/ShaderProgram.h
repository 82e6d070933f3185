#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/ShaderSource.h"

#include <optional>

namespace tess {

class Material;
class Texture;
struct CameraView;

/// A compiled variant of a shader. Uniforms that start with an underscore are the material's properties; the others
/// describe the view (Shaders/Common/View.glsl).
class ShaderProgram {
public:
    /// Nothing, with a logged problem, if it does not compile or link.
    static std::optional<ShaderProgram> compile(const ShaderSource& source, const std::string& defines);

    /// Makes it current with the values of a view and a material. A texture that the material lacks reads as `blank`.
    void use(const CameraView& view, const Material& material, const Texture& blank);

private:
    struct Property {
        std::string name;
        int location;
        unsigned type;
        glm::vec4 fallback;
    };

    void findUniforms(const ShaderSource& source);

    GlObject program_{GlObject::Kind::Program};
    std::vector<Property> properties_;
    int viewProjection_ = -1;
    int cameraAxes_ = -1;
    int eye_ = -1;
    int time_ = -1;
    int focusDistance_ = -1;
    int aspect_ = -1;
};

} // namespace tess
