#include "engine/render/Shader.h"

#include <fmt/core.h>

namespace tess {

ShaderProgram* Shader::program(int pass, const std::vector<std::string>& keywords, bool merged) {
    auto variant = std::ranges::find_if(variants_, [&](const Variant& known) {
        return known.pass == pass && known.merged == merged && known.keywords == keywords;
    });
    if (variant == variants_.end()) {
        std::string defines = fmt::format("#define PASS {}\n{}", pass, merged ? "#define MERGED\n" : "");
        for (const std::string& keyword : keywords)
            defines += fmt::format("#define {}\n", keyword);
        variant = variants_.insert(variant, {pass, keywords, merged, ShaderProgram::compile(source_, defines)});
    }
    return variant->program ? &*variant->program : nullptr;
}

} // namespace tess
