/*
 * Builds amounts from a number and a power of 1000, and writes amounts as digits with a unit. The
 * three short forms share abbreviate and differ only in what they make of two decimals, while
 * getUnitSpaceString groups the digits itself. Everything is cut in whole-number or digit
 * arithmetic, so nothing is rounded up.
 */
#include "economy/money/BigUnit.h"

#include "economy/money/Growth.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>

namespace tess::BigUnit {
namespace {

constexpr std::array kNamedUnits{"", "K", "M", "B", "T"};
constexpr int kLetters = 26;
constexpr int kUnitCount = kNamedUnits.size() + 4 * kLetters;
constexpr int kGroupDigits = 3;

std::string suffixOf(int unit) {
    // Past the named units the code counts in base 26: unit 5 gives "aa" and unit 31 gives "ba".
    const int code = unit - static_cast<int>(kNamedUnits.size());
    if (code < 0)
        return kNamedUnits.at(unit);
    return {static_cast<char>('a' + code / kLetters), static_cast<char>('a' + code % kLetters)};
}

int groupsOf(const std::string& digits) {
    return (static_cast<int>(digits.size()) + kGroupDigits - 1) / kGroupDigits;
}

size_t leadingGroupSize(const std::string& digits) {
    // Gives 1 to 3, so 7 digits lead with 1 and 6 digits with 3. The text must not be empty, or
    // the unsigned subtraction wraps.
    return (digits.size() - 1) % kGroupDigits + 1;
}

std::string signOf(const BigInt& amount) {
    return amount < 0 ? "-" : "";
}

/// Formats an amount as its leading group, whatever `fraction` makes of the next two digits, and its unit.
std::string abbreviate(const BigInt& amount, std::string (*fraction)(const std::string& decimals)) {
    BigInt reduced = abs(amount);
    int unit = -1;
    // Each pass drops two units. What remains is at least 1,000,000, so the two decimals after the
    // leading group are still there.
    for (; reduced > 1'000'000'000'000; unit += 2)
        reduced /= 1'000'000;

    const std::string digits = reduced.get_str();
    unit += groupsOf(digits);
    if (unit >= kUnitCount) {
        log::warning(">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!");
        return signOf(amount) + digits;
    }
    const size_t whole = leadingGroupSize(digits);
    // 1,234,567 has three groups, hence unit 2, and becomes "1", ".23" and "M". The added zeros
    // let a short amount such as 5 still yield two decimals.
    return signOf(amount) + digits.substr(0, whole) + fraction((digits + "00").substr(whole, 2)) + suffixOf(unit);
}

} // namespace

BigInt getBigInteger(int num, int unitNum) {
    return num * power(1000, std::max(unitNum, 0));
}

BigInt fromTable(const std::vector<int>& cell) {
    return getBigInteger(cell.empty() ? 0 : cell[0], cell.size() < 2 ? 0 : cell[1]);
}

BigInt getBigIntegerByFloat(float num, int unitNum) {
    // For a unit above 0, three decimals move into the whole number and one power of 1000 is taken
    // back: 1.5 with unit 2 is 1500 x 1000.
    return unitNum == 0 ? wholePart(num) : BigInt(wholePart(num * 1000.0F) * getBigInteger(1, unitNum - 1));
}

BigInt timesFactor(const BigInt& amount, float factor) {
    // Multiplying first keeps small amounts from vanishing: 10 x 1.25 is 1250 / 100, cut to 12.
    return amount * wholePart(factor * 100.0F) / 100;
}

std::string getUnitMorePointString(const BigInt& amount, int /*pointNum*/) {
    return abbreviate(amount, [](const std::string& decimals) { return "." + decimals; });
}

std::string getUnitOnePointString(const BigInt& amount) {
    return abbreviate(amount, [](const std::string& decimals) {
        return decimals[0] == '0' ? std::string() : std::string{'.', decimals[0]};
    });
}

std::string getUnitString(const BigInt& amount) {
    return abbreviate(amount, [](const std::string&) { return std::string(); });
}

std::string getUnitSpaceString(const BigInt& amount, int needUnitNum) {
    const std::string digits = BigInt(abs(amount)).get_str();
    const int dropped = groupsOf(digits) - std::max(needUnitNum, 1);
    // With two groups wanted, 123,456,789 drops one and reads "123,456K". When nothing is to be
    // dropped, or no unit reaches that far, all digits are written.
    const int unit = dropped >= 1 && dropped < kUnitCount ? dropped : 0;
    const size_t kept = digits.size() - static_cast<size_t>(unit) * kGroupDigits;

    std::string text = signOf(amount) + digits.substr(0, leadingGroupSize(digits));
    for (size_t at = leadingGroupSize(digits); at < kept; at += kGroupDigits)
        text += "," + digits.substr(at, kGroupDigits);
    return text + suffixOf(unit);
}

} // namespace tess::BigUnit
