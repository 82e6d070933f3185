#pragma once

#include "platform/Parsing.h"

#include <fmt/core.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Conversions between texts and values. Numbers are read with a decimal point in every locale.
namespace tess::ConvertUtils {

/// Reads a stored transform text such as "(1.5, 0, -2)". One that cannot be read is logged and gives the zero vector.
glm::vec3 StringToVector3(std::string_view str, char split = ',', bool haveBrackets = true);
glm::vec2 StringToVector2(std::string_view str, char split = ',', bool haveBrackets = true);
std::vector<glm::vec3> StringToVector3Array(std::string_view str, char split, char vectorSplit);

/// Reads "key:value" pieces, after dropping what lies outside the two trim characters, where they are given.
std::map<std::string, std::string> ToDictionary(std::string_view content, char splite, char leftTirm = '\0',
                                                char rightTirm = '\0');

/// The parts of a text as numbers or texts. A part that is no number gives 0.
template <class T>
std::vector<T> StringToAnyTypeList(std::string_view str, char split) {
    std::vector<T> items;
    if (str.empty())
        return items;
    for (const std::string_view part : splitText(str, split)) {
        if constexpr (std::is_arithmetic_v<T>) {
            items.push_back(writtenNumber<T>(part).value_or(T{}));
        } else {
            items.emplace_back(part);
        }
    }
    return items;
}

template <class T>
std::vector<T> StringToAnyTypeArray(std::string_view str, char split) {
    return StringToAnyTypeList<T>(str, split);
}

template <class T>
std::vector<T> AnyTypeArrayToList(std::span<const T> tArray) {
    return {tArray.begin(), tArray.end()};
}

template <class T>
std::vector<std::string> AnyTypeArrayToStringArray(const std::vector<T>& tArray) {
    std::vector<std::string> texts;
    texts.reserve(tArray.size());
    for (const T& item : tArray)
        texts.push_back(fmt::format("{}", item));
    return texts;
}

std::string joinTexts(const std::vector<std::string>& texts, char separator);

template <class T>
std::string AnyTypeListToString(const std::vector<T>& tList, char split) {
    return joinTexts(AnyTypeArrayToStringArray(tList), split);
}

template <class T>
std::string AnyTypeArrayToString(const std::vector<T>& tArray, char split) {
    return AnyTypeListToString(tArray, split);
}

template <class T>
bool AnyTypeArrayContainItem(const std::vector<T>& array, const T& item) {
    return std::ranges::find(array, item) != array.end();
}

template <class T>
std::vector<T> AnyTypeArrayAddItem(std::vector<T> array, T newItem) {
    array.push_back(std::move(newItem));
    return array;
}

template <class T>
std::vector<T> AnyTypeArrayRemoveItem(std::vector<T> array, const T& oldItem) {
    std::erase(array, oldItem);
    return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> AnyTypeArrayRemoveItemByIndex(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array))
        array.erase(array.begin() + index);
    return array;
}

/// Removes the first equal element only.
template <class T>
void AnyTypeListRemoveItem(std::vector<T>& list, const T& oldItem) {
    if (const auto found = std::ranges::find(list, oldItem); found != list.end())
        list.erase(found);
}

} // namespace tess::ConvertUtils
