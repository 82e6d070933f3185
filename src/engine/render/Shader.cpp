/*
 * Finds shaders by name through the assets, and compiles their variants on demand.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

namespace tess {

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    const std::string file = fmt::format("Shaders/{}.glsl", name);
    return assets().load<Shader>(file, [&file] { return std::make_shared<Shader>(ShaderSource::read(file)); });
}

ShaderProgram* Shader::program(int pass, const std::vector<std::string>& keywords, bool merged) {
    // Keywords are compared in order, so the same ones in another order make a second variant.
    auto variant = std::ranges::find_if(variants_, [&](const Variant& known) {
        return known.pass == pass && known.merged == merged && known.keywords == keywords;
    });
    if (variant == variants_.end()) {
        std::string defines = fmt::format("#define PASS {}\n{}", pass, merged ? "#define MERGED\n" : "");
        for (const std::string& keyword : keywords)
            defines += fmt::format("#define {}\n", keyword);
        // A failed compile is kept too, as an empty program, so it is not tried again at every
        // draw. Adding at the end of a deque leaves pointers handed out earlier valid.
        variant = variants_.insert(variant, {pass, keywords, merged, ShaderProgram::compile(source_, defines)});
    }
    return variant->program ? &*variant->program : nullptr;
}

} // namespace tess
