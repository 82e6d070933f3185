/*
 * Splits the end of a command into an operator and a value, and tests a JSON value against them.
 * require() refuses when holdsFor() answers false. The four orderings turn both sides into numbers
 * first; the other operators work on JSON values or on text.
 */
#include "play/Comparison.h"

#include "platform/Parsing.h"

#include <gmpxx.h>

#include <algorithm>

namespace tess {
namespace {

constexpr std::string_view kOperators[] = {"==", "!=", "<", ">", "<=", ">=", "has", "lacks"};

std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<mpq_class> numberOf(const std::string& text) {
    // Whole numbers are tried first because they stay exact at any length, where a double would
    // turn 9007199254740993 into 9007199254740992.
    if (mpz_class whole; whole.set_str(text, 10) == 0)
        return mpq_class(whole);
    if (const std::optional<double> fraction = writtenNumber<double>(text))
        return mpq_class(*fraction);
    return std::nullopt;
}

int compareNumbers(const std::string& left, const std::string& right) {
    const auto leftNumber = numberOf(left);
    const auto rightNumber = numberOf(right);
    if (!leftNumber || !rightNumber)
        refuse("\"{}\" is not a number", leftNumber ? right : left);
    return cmp(*leftNumber, *rightNumber);
}

bool equals(const Json& actual, const std::string& value) {
    // Text that is not JSON parses to a discarded value instead of throwing, and that equals
    // nothing, so 5 != abc holds.
    return actual.is_string() ? actual == value : actual == Json::parse(value, nullptr, false);
}

} // namespace

Comparison::Comparison(Arguments& arguments) : operator_(arguments.word()), value_(arguments.rest()) {
    if (!isOperator(operator_))
        throw UsageError(fmt::format("\"{}\" is no operator", operator_));
}

bool Comparison::isOperator(std::string_view word) {
    return std::ranges::find(kOperators, word) != std::end(kOperators);
}

void Comparison::require(std::string_view subject, const Json& actual) const {
    if (!holdsFor(actual))
        refuse("expected {} {} {}, but it is {}", subject, operator_, value_, textOf(actual));
}

bool Comparison::holdsFor(const Json& actual) const {
    if (operator_ == "==" || operator_ == "!=")
        return equals(actual, value_) == (operator_ == "==");
    if (operator_ == "has" || operator_ == "lacks")
        return isIn(actual) == (operator_ == "has");
    const int order = compareNumbers(textOf(actual), value_);
    if (order == 0)
        return operator_.ends_with('=');
    // The sides differ here. For 5 <= 7 both halves are true and it holds; for 5 > 7 only the
    // first is, and it does not.
    return (order < 0) == operator_.starts_with('<');
}

bool Comparison::isIn(const Json& actual) const {
    if (actual.is_array())
        return std::any_of(actual.begin(), actual.end(), [this](const Json& item) { return equals(item, value_); });
    // Anything but an array is searched as text, so 120 has 2 holds.
    return textOf(actual).find(value_) != std::string::npos;
}

} // namespace tess
