#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

/// The syntax of table cells. Decimals are written with a point in every locale, and lists drop their empty pieces.
namespace tess::GameDataUtils {

std::string ReadString(std::string_view cell);
/// A decimal integer, with blanks around it and a sign allowed; anything else gives 0.
int ReadInt(std::string_view cell);
/// A numeric cell, to the nearest integer and halves to the even one; 0 when that does not fit.
int ReadInt(double cell);
/// 0 for a text that is no number.
float ReadFloat(std::string_view cell);
bool ReadBool(std::string_view cell);

std::vector<int> ReadIntList(std::string_view cell, char separator = '|');
std::vector<int> ReadIntListY(std::string_view cell, std::string_view separators);
std::vector<float> ReadFloatList(std::string_view cell, char separator = '|');
/// Line feeds are removed first.
std::vector<std::string> ReadStringList(std::string_view cell, char separator = '#');

// Components are joined by hyphens. Too few give zero; one that is no number throws std::invalid_argument.
glm::vec2 ReadVector2(std::string_view cell);
glm::vec3 ReadVector3(std::string_view cell);
std::vector<glm::vec2> ReadVector2List(std::string_view cell, char separator = '|');

} // namespace tess::GameDataUtils
