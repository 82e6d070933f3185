/*
 * Turns the text of table cells into numbers, strings, vectors and lists. The list readers share
 * readList, which splits a cell and gives each piece to the reader of a single value, and the
 * vector readers share readComponents. Bad text makes a single number 0, but a bad vector
 * component throws, and so does a list of vectors that contains one.
 */
#include "config/CellReaders.h"

#include "platform/Parsing.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace tess::GameDataUtils {
namespace {

template <class Value>
std::vector<Value> readList(std::string_view cell, std::string_view separators, Value (*read)(std::string_view)) {
    std::vector<Value> values;
    // Only empty pieces are dropped. One that is no number keeps its place as 0, so "3|a||5" read
    // as integers gives 3, 0, 5.
    for (const std::string_view piece : splitText(cell, separators))
        if (!piece.empty())
            values.push_back(read(piece));
    return values;
}

template <class Vector>
Vector readComponents(std::string_view cell) {
    // The hyphen is the separator, so a component cannot have a minus sign.
    const std::vector<std::string_view> pieces = splitText(cell, "-");
    Vector vector(0);
    // A cell with too few pieces is not examined further: "4-x" gives zero as a vec3 but throws as
    // a vec2. Surplus pieces are ignored, so "1-2-3" read as a vec2 gives (1, 2).
    if (std::ssize(pieces) < Vector::length())
        return vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const std::optional<float> component = writtenNumber<float>(pieces[axis]);
        if (!component)
            throw std::invalid_argument(fmt::format("\"{}\" in \"{}\" is not a number", pieces[axis], cell));
        vector[axis] = *component;
    }
    return vector;
}

} // namespace

std::string ReadString(std::string_view cell) {
    return std::string(cell);
}

int ReadInt(std::string_view cell) {
    return writtenNumber<int>(cell).value_or(0);
}

int ReadInt(double cell) {
    const double nearest = std::nearbyint(cell);
    // The range is tested on the double, because casting one that does not fit an int is
    // undefined. NaN fails both comparisons and so gives 0 as well.
    const bool fits = nearest >= std::numeric_limits<int>::min() && nearest <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(nearest) : 0;
}

float ReadFloat(std::string_view cell) {
    return writtenNumber<float>(cell).value_or(0.0f);
}

bool ReadBool(std::string_view cell) {
    // The match is exact: "True" and " 1" are both false.
    return cell == "1" || cell == "true";
}

std::vector<int> ReadIntList(std::string_view cell, char separator) {
    return ReadIntListY(cell, {&separator, 1});
}

std::vector<int> ReadIntListY(std::string_view cell, std::string_view separators) {
    // The parameter type of `read` picks the text overload of ReadInt, not the one for numeric
    // cells.
    return readList<int>(cell, separators, ReadInt);
}

std::vector<float> ReadFloatList(std::string_view cell, char separator) {
    return readList(cell, {&separator, 1}, ReadFloat);
}

std::vector<std::string> ReadStringList(std::string_view cell, char separator) {
    // The pieces are views into this copy, so it has to last until ReadString has copied each of
    // them. Removing line feeds before the split also means that a piece made only of them counts
    // as empty and is dropped.
    std::string oneLine(cell);
    std::erase(oneLine, '\n');
    return readList(oneLine, {&separator, 1}, ReadString);
}

glm::vec2 ReadVector2(std::string_view cell) {
    return readComponents<glm::vec2>(cell);
}

glm::vec3 ReadVector3(std::string_view cell) {
    return readComponents<glm::vec3>(cell);
}

std::vector<glm::vec2> ReadVector2List(std::string_view cell, char separator) {
    return readList(cell, {&separator, 1}, ReadVector2);
}

} // namespace tess::GameDataUtils
