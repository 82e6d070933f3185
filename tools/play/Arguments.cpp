/*
 * Splits a command line into words by moving a view over it, without copying the line. rest_
 * starts trimmed and is trimmed again after each word, so it begins with the next word, and an
 * empty rest_ means that no argument is left. number(), integer() and digits() all go through
 * word(), and thus use the word up even when they reject it.
 */
#include "play/Arguments.h"

#include "platform/Parsing.h"

#include <cmath>
#include <utility>

namespace tess {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Each quote switches the state, so the line say "a # b" # c keeps its first # and is cut
        // at the second.
        quoted ^= line[i] == '"';
        if (line[i] == '#' && !quoted)
            return line.substr(0, i);
    }
    return line;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(withoutComment(line))) {}

std::string_view Arguments::peek() const {
    return rest_.substr(0, rest_.find_first_of(kBlanks));
}

std::string Arguments::word() {
    if (empty())
        throw UsageError("an argument is missing");
    const std::string_view word = peek();
    rest_ = trimmed(rest_.substr(word.size()));
    return std::string(word);
}

double Arguments::number(double least, double most) {
    const std::string text = word();
    const std::optional<double> number = writtenNumber<double>(text);
    if (!number || *number < least || *number > most)
        throw UsageError(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    return *number;
}

int Arguments::integer(int least, int most) {
    const double value = number(least, most);
    if (value != std::floor(value))
        throw UsageError(fmt::format("{} is not a whole number", value));
    // number() has kept the value within the bounds, so it fits an int.
    return static_cast<int>(value);
}

// "007" becomes "7" and "000" becomes "0": at most size - 1 zeros go, and word() never returns an
// empty text.
std::string Arguments::digits() {
    std::string text = word();
    if (text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError(fmt::format("\"{}\" is not an amount in decimal digits", text));
    // Without its leading zeros, no reader can take it for octal.
    return text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
}

std::string Arguments::rest() {
    if (empty())
        throw UsageError("an argument is missing");
    const std::string_view text = std::exchange(rest_, {});
    // The length check stops a lone quote from counting as both ends.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

void Arguments::end() const {
    if (!empty())
        throw UsageError(fmt::format("\"{}\" is too much", rest_));
}

} // namespace tess
