#include "engine/render/ShaderSource.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace tess {
namespace {

constexpr int kDeepestInclude = 8;

void readPragma(std::istream& words, ShaderSource& source) {
    std::string kind;
    std::string name;
    words >> kind >> name;
    if (kind == "merge")
        source.allowsMerging = true;
    if (kind != "default")
        return;
    glm::vec4& value = source.defaults[name];
    words >> value.x >> value.y >> value.z >> value.w;
}

/// Each inclusion is written out inside a guard, since only the compiler knows which one its conditions let through.
void expand(const std::string& file, ShaderSource& source, int depth) {
    // A file keeps its first number, so a second inclusion gets the same guard and the compiler
    // skips it.
    const auto number = static_cast<std::size_t>(std::ranges::find(source.files, file) - source.files.begin());
    if (number == source.files.size())
        source.files.push_back(file);
    int lineNumber = 0;
    const auto emit = [&](const std::string& line) {
        source.text += line + '\n';
        source.origins.push_back({number, lineNumber});
    };

    emit(fmt::format("#ifndef INCLUDED_{}", number));
    emit(fmt::format("#define INCLUDED_{}", number));
    std::istringstream lines(assets().read(file));
    for (std::string line; std::getline(lines, line);) {
        // Counted for directives too, although they emit nothing, so that the lines after them
        // keep their true numbers.
        ++lineNumber;
        std::istringstream words(line);
        std::string directive;
        words >> directive;
        if (directive == "#pragma") {
            readPragma(words, source);
        } else if (directive == "#include") {
            std::string name;
            words >> std::quoted(name);
            // The guards work only in the compiler, so it is the depth limit that ends a circle of
            // includes here.
            if (!assets().exists("Shaders/" + name) || depth == kDeepestInclude)
                throw AssetError(file, lineNumber, "cannot include " + name);
            expand("Shaders/" + name, source, depth + 1);
        } else {
            emit(line);
        }
    }
    emit("#endif");
}

} // namespace

ShaderSource ShaderSource::read(const std::string& file) {
    ShaderSource source;
    expand(file, source, 0);
    return source;
}

std::string ShaderSource::explain(std::string_view log) const {
    const std::string first(log.substr(0, log.find('\n')));
    // Drivers write "0:12(5): error", "ERROR: 0:12: " or "0(12) : error".
    const std::size_t start = std::min(first.find('0'), first.size());
    std::size_t line = 0;
    int used = 0;
    if (std::sscanf(first.c_str() + start, "0%*1[:(]%6zu%*[0-9():]%n", &line, &used) != 1 || line == 0)
        return fmt::format("{}: {}", files.front(), first);
    const Origin origin = origins[std::min(line, origins.size()) - 1];
    return fmt::format("{}:{}:{}", files[origin.file], origin.line, first.substr(start + used));
}

} // namespace tess
