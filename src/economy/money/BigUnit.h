#pragma once

#include "config/BigInt.h"

#include <string>
#include <vector>

/// Builds money amounts and turns them into text. A unit is a power of 1000: K, M, B, T, then "aa" to "dz".
/// Every text cuts off the digits it has no room for and never rounds up, so it never shows more than the player has.
namespace tess::BigUnit {

/// num x 1000^unitNum.
BigInt getBigInteger(int num, int unitNum);

/// The amount of a table cell [number, unit]. A missing entry counts as 0.
BigInt fromTable(const std::vector<int>& cell);

/// num x 1000^unitNum, keeping three decimals of num.
BigInt getBigIntegerByFloat(float num, int unitNum);

/// amount x factor, with the factor cut to two decimals: the way a table's factor enters money arithmetic.
BigInt timesFactor(const BigInt& amount, float factor);

/// "1.23K": the form in which the game shows money. It has two decimals whatever pointNum says.
/// An amount beyond the last unit logs a warning and gives bare leading digits.
std::string getUnitMorePointString(const BigInt& amount, int pointNum = 2);

/// "1.2K", or "1K" when the decimal is 0.
std::string getUnitOnePointString(const BigInt& amount);

/// "1K".
std::string getUnitString(const BigInt& amount);

/// "123,456K": the leading needUnitNum groups of digits, and a unit for the rest.
std::string getUnitSpaceString(const BigInt& amount, int needUnitNum);

} // namespace tess::BigUnit
