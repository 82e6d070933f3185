#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace tess {

/// The text of a shader with its includes put in. Beyond GLSL ES 3.00 a shader may use:
///
///     #include "Common/Vertex.glsl"      a file under Shaders/, taken once
///     #pragma default _Color 1 1 1 1     the value of a property that the material does not set (else zero)
///     #pragma merge                      still renderers may be drawn from one buffer
///     VARYING vec2 uv;                   an output of the vertex stage and an input of the fragment stage
struct ShaderSource {
    struct Origin {
        std::size_t file;
        int line;
    };

    std::string text;
    /// The files that went in, the shader's own first, and where each line of the text came from.
    std::vector<std::string> files;
    std::vector<Origin> origins;
    std::map<std::string, glm::vec4, std::less<>> defaults;
    bool allowsMerging = false;

    /// Throws AssetError when the asset, or one that it includes, is missing.
    static ShaderSource read(const std::string& file);

    /// The first message of a compiler's log, as "file:line: message".
    std::string explain(std::string_view log) const;
};

} // namespace tess
