/*
 * Builds a GL program from one source text and feeds it for drawing. compile() attaches both
 * stages, links them and records where the uniforms are. use() then makes the program current and
 * sets the camera's values, followed by the material's. Uniforms whose names start with an
 * underscore belong to the material; the camera's have fixed names.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

#include <GLES3/gl3.h>

#include <array>

namespace tess {
namespace {

using TextBuffer = std::array<char, 1024>;

// Compiles the text for one stage, and logs the problem if that fails. The version has to come
// first, and the stage's define picks its half of the file. VARYING lets one declaration serve as
// output of the vertex stage and input of the fragment stage. The line directive restarts the
// count, so messages give lines of the file whatever number of defines precedes it.
bool attachStage(GLuint program, GLenum stage, const ShaderSource& source, const std::string& defines) {
    const std::array<const char*, 5> parts{"#version 300 es\nprecision highp float;\n",
                                           stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                                     : "#define FRAGMENT\n#define VARYING in\n",
                                           defines.c_str(), "#line 1\n", source.text.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        glAttachShader(program, shader);
    } else {
        TextBuffer message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log::problem("{}", source.explain(message.data()));
    }
    // An attached shader is only marked here and lives until the program lets go of it; one that
    // failed goes at once.
    glDeleteShader(shader);
    return compiled == GL_TRUE;
}

bool link(GLuint program, const ShaderSource& source) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        TextBuffer message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        log::problem("{}", source.explain(message.data()));
    }
    return linked == GL_TRUE;
}

// Takes as many leading components as the type has. Other types are left as they are.
void setUniform(int location, GLenum type, const glm::vec4& value) {
    switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
    default: break;
    }
}

} // namespace

std::optional<ShaderProgram> ShaderProgram::compile(const ShaderSource& source, const std::string& defines) {
    ShaderProgram result;
    const GLuint program = result.program_.name();
    // Stops at the first failure, so a broken shader logs one problem and not three.
    if (!attachStage(program, GL_VERTEX_SHADER, source, defines) ||
        !attachStage(program, GL_FRAGMENT_SHADER, source, defines) || !link(program, source))
        return std::nullopt;
    result.findUniforms(source);
    return result;
}

void ShaderProgram::findUniforms(const ShaderSource& source) {
    const GLuint program = program_.name();
    // A uniform that the program does not use has location -1, which GL ignores when it is set, so
    // a shader may leave out any of these.
    viewProjection_ = glGetUniformLocation(program, "uViewProjection");
    cameraAxes_ = glGetUniformLocation(program, "uCameraAxes");
    eye_ = glGetUniformLocation(program, "uEye");
    time_ = glGetUniformLocation(program, "uTime");
    focusDistance_ = glGetUniformLocation(program, "uFocusDistance");
    aspect_ = glGetUniformLocation(program, "uAspect");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        if (name[0] != '_')
            continue;
        // Without a default in the source, a property falls back to zero.
        const auto preset = source.defaults.find(name.data());
        properties_.push_back({name.data(), glGetUniformLocation(program, name.data()), type,
                               preset == source.defaults.end() ? glm::vec4(0) : preset->second});
    }
}

void ShaderProgram::use(const CameraView& view, const Material& material, const Texture& blank) {
    // Has to come first, since the glUniform calls act on the current program.
    glUseProgram(program_.name());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection[0].x);
    glUniformMatrix3fv(cameraAxes_, 1, GL_FALSE, &view.axes[0].x);
    glUniform3fv(eye_, 1, &view.eye.x);
    glUniform1f(time_, view.time);
    glUniform1f(focusDistance_, view.focusDistance);
    glUniform1f(aspect_, view.aspect);

    // Samplers take texture units in the order of the properties: the first gets 0, the next 1.
    GLint unit = 0;
    for (const Property& property : properties_) {
        if (property.type == GL_SAMPLER_2D) {
            const std::shared_ptr<Texture> texture = material.texture(property.name);
            // Without the blank texture, the unit would still show what was bound there before.
            glActiveTexture(GL_TEXTURE0 + unit);
            (texture ? *texture : blank).bind();
            glUniform1i(property.location, unit++);
        } else {
            const glm::vec4* value = material.findVector(property.name);
            // The fallback is written each time, because a program keeps its uniforms and would
            // otherwise show the value of the last material.
            setUniform(property.location, property.type, value ? *value : property.fallback);
        }
    }
}

} // namespace tess
