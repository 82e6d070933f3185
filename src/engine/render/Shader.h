#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSource.h"

#include <deque>
#include <memory>

namespace tess {

/// One file of GLSL that holds both stages, under "#ifdef VERTEX" and "#ifdef FRAGMENT"; see ShaderSource for what
/// else it may use. It is compiled when first drawn with, once for each pass and set of keywords. If it does not
/// compile, that is one logged problem with file and line, and what uses it is not drawn.
class Shader {
public:
    explicit Shader(ShaderSource source) : source_(std::move(source)) {}

    /// The shader "Shaders/<name>.glsl", or none.
    static std::shared_ptr<Shader> find(std::string_view name);

    /// Whether it says "#pragma merge": it draws the same from vertices already moved into the world (keyword MERGED).
    bool allowsMerging() const { return source_.allowsMerging; }

    /// The program with PASS defined as the pass and each keyword defined; null if it does not compile.
    ShaderProgram* program(int pass, const std::vector<std::string>& keywords, bool merged);

private:
    struct Variant {
        int pass;
        std::vector<std::string> keywords;
        bool merged;
        std::optional<ShaderProgram> program;
    };

    ShaderSource source_;
    std::deque<Variant> variants_;
};

} // namespace tess
