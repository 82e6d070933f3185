/*
 * Reads vectors and key-value pairs from text, and joins texts. parseVector reports failure as an
 * empty optional; readVector turns that into a log entry and a zero vector, so the public readers
 * always return something usable as a value.
 */
#include "framework/utils/ConvertUtils.h"

#include "platform/Escaped.h"
#include "platform/Log.h"

namespace tess::ConvertUtils {
namespace {

template <class Vector>
std::optional<Vector> parseVector(std::string_view text, char split, bool haveBrackets) {
    if (haveBrackets) {
        // The first and last characters go, whatever they are, so the text must have at least two.
        if (text.size() < 2)
            return std::nullopt;
        text = text.substr(1, text.size() - 2);
    }
    const auto parts = splitText(text, split);
    // Too few parts fail, but extra ones are ignored: "(1,2,3,4)" read as a three-part vector
    // gives 1, 2, 3.
    if (std::ssize(parts) < Vector::length())
        return std::nullopt;
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const auto number = writtenNumber<float>(parts[axis]);
        if (!number)
            return std::nullopt;
        vector[axis] = *number;
    }
    return vector;
}

template <class Vector>
Vector readVector(std::string_view text, char split, bool haveBrackets) {
    const auto vector = parseVector<Vector>(text, split, haveBrackets);
    if (!vector)
        log::error("\"{}\" cannot be read as a vector", log::escaped(text));
    return vector.value_or(Vector(0));
}

} // namespace

std::string joinTexts(const std::vector<std::string>& texts, char separator) {
    std::string joined;
    for (const std::string& text : texts)
        joined.append(text).push_back(separator);
    // The loop leaves a separator at the end: "a" and "b" become "a,b," and then "a,b". Only an
    // empty list has none to remove.
    if (!joined.empty())
        joined.pop_back();
    return joined;
}

glm::vec3 StringToVector3(std::string_view str, char split, bool haveBrackets) {
    return readVector<glm::vec3>(str, split, haveBrackets);
}

glm::vec2 StringToVector2(std::string_view str, char split, bool haveBrackets) {
    return readVector<glm::vec2>(str, split, haveBrackets);
}

std::vector<glm::vec3> StringToVector3Array(std::string_view str, char split, char vectorSplit) {
    std::vector<glm::vec3> vectors;
    if (!str.empty()) {
        // Each part needs its own brackets, as in "(1,2,3);(4,5,6)". An unreadable part becomes a
        // zero vector, so the others keep their positions.
        for (const std::string_view part : splitText(str, split))
            vectors.push_back(StringToVector3(part, vectorSplit));
    }
    return vectors;
}

std::map<std::string, std::string> ToDictionary(std::string_view content, char splite, char leftTirm, char rightTirm) {
    if (const auto left = content.find(leftTirm); leftTirm != '\0' && left != std::string_view::npos)
        content.remove_prefix(left + 1);
    // Cuts at the last occurrence; when there is none, rfind gives npos and substr keeps
    // everything.
    if (rightTirm != '\0')
        content = content.substr(0, content.rfind(rightTirm));
    std::map<std::string, std::string> dictionary;
    for (const std::string_view piece : splitText(content, splite)) {
        // A piece without a colon is skipped, and text after a second colon is dropped: "a:b:c"
        // stores b under a. A repeated key keeps its last value.
        if (const auto parts = splitText(piece, ':'); parts.size() >= 2)
            dictionary[std::string(parts[0])] = parts[1];
    }
    return dictionary;
}

} // namespace tess::ConvertUtils
