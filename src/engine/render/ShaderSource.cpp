#include "engine/render/ShaderSource.h"

#include "platform/Log.h"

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

bool expand(const std::string& file, const std::string& text, const ShaderSource::ReadFile& readFile,
            ShaderSource& source) {
    const std::size_t fileNumber = source.files.size();
    source.files.push_back(file);
    source.text += fmt::format("#line 1 {}\n", fileNumber);
    std::istringstream lines(text);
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
            if (std::ranges::find(source.files, name) == source.files.end()) {
                const std::optional<std::string> included = readFile(name);
                if (!included)
                    log::problem("{}:{}: cannot include {}", file, lineNumber, name);
                if (!included || !expand(name, *included, readFile, source))
                    return false;
            }
            line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        }
        source.text += line + '\n';
    }
    return true;
}

} // namespace

std::optional<ShaderSource> ShaderSource::read(const std::string& file, const ReadFile& readFile) {
    ShaderSource source;
    const std::optional<std::string> text = readFile(file);
    if (!text || !expand(file, *text, readFile, source))
        return std::nullopt;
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
