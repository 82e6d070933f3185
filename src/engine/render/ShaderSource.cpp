#include "engine/render/ShaderSource.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace tess {
namespace {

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

void expand(const std::string& file, ShaderSource& source) {
    const std::size_t fileNumber = source.files.size();
    source.files.push_back(file);
    source.text += fmt::format("#line 1 {}\n", fileNumber);
    std::istringstream lines(assets().read(file));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        std::istringstream words(line);
        std::string directive;
        words >> directive;
        if (directive == "#pragma") {
            readPragma(words, source);
            line.clear();
        } else if (directive == "#include") {
            std::string name;
            words >> name;
            std::erase(name, '"');
            name = "Shaders/" + name;
            if (!assets().exists(name))
                throw AssetError(file, lineNumber, "cannot include " + name);
            if (std::ranges::find(source.files, name) == source.files.end())
                expand(name, source);
            line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        }
        source.text += line + '\n';
    }
}

} // namespace

ShaderSource ShaderSource::read(const std::string& file) {
    ShaderSource source;
    expand(file, source);
    return source;
}

std::string ShaderSource::explain(std::string_view log) const {
    const std::string first(log.substr(0, log.find('\n')));
    // Drivers write "0:12(5): error", "ERROR: 0:12: " or "0(12) : error".
    const std::size_t start = std::min(first.find_first_of("0123456789"), first.size());
    std::size_t file = 0;
    int line = 0;
    int used = 0;
    if (std::sscanf(first.c_str() + start, "%4zu%*1[:(]%6d%*[0-9():]%n", &file, &line, &used) != 2 ||
        file >= files.size())
        return fmt::format("{}: {}", files.front(), first);
    return fmt::format("{}:{}:{}", files[file], line, first.substr(start + used));
}

} // namespace tess
