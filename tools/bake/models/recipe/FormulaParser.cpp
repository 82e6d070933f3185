/*
 * Turns the text of a formula into a tree of Formula nodes by recursive descent. Each method hands
 * over to a tighter one: list() for commas, binary() for the rows of kOperators, signedPower(),
 * then atom(), which goes back to list() inside brackets. They share rest_, the text still unread,
 * and shorten it from the front. A mistake throws std::invalid_argument, which Statement::blame()
 * turns into an error with a line.
 */
#include "bake/models/recipe/Formula.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace tess {

namespace {

/// From the loosest to the tightest. Commas are looser still; signs and powers are tighter.
constexpr std::array<std::string_view, 3> kOperators{"<>", "+-", "*/%"};

class FormulaParser {
public:
    explicit FormulaParser(std::string_view text) : text_(text), rest_(text) {}

    Formula whole() {
        Formula formula = list();
        // list() stops at the first character it cannot use, so 2(3) fails here at the bracket.
        if (peek() != 0)
            fail(fmt::format("unexpected '{}'", peek()));
        return formula;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(fmt::format("{} in '{}'", what, text_));
    }

    char peek() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0])) != 0)
            rest_.remove_prefix(1);
        return rest_.empty() ? '\0' : rest_[0];
    }

    bool take(char symbol) {
        if (peek() != symbol)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Skips no blanks itself. atom() has done so before a name, but a blank after # gives an empty
    // name, which colour() refuses.
    std::string_view takeName() {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length])) != 0)
            ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return name;
    }

    static Formula operation(char symbol, Formula left, Formula right) {
        Formula formula{.kind = Formula::Kind::Operator, .symbol = symbol};
        formula.operands.push_back(std::move(left));
        formula.operands.push_back(std::move(right));
        return formula;
    }

    Formula list() {
        Formula all{.kind = Formula::Kind::Join};
        do
            all.operands.push_back(binary(0));
        while (take(','));
        // A lone value is not wrapped: 5 stays a constant, while 1,2,3 becomes a Join of three.
        return all.operands.size() == 1 ? std::move(all.operands[0]) : std::move(all);
    }

    Formula listUntil(char closing) {
        Formula inner = list();
        if (!take(closing))
            fail(fmt::format("missing '{}'", closing));
        return inner;
    }

    Formula binary(std::size_t level) {
        if (level == kOperators.size())
            return signedPower();
        Formula left = binary(level + 1);
        // Looping groups from the left, so 8-3-2 is (8-3)-2. The zero that peek() gives at the end
        // matches no operator.
        for (char symbol = peek(); kOperators[level].find(symbol) != std::string_view::npos; symbol = peek()) {
            take(symbol);
            left = operation(symbol, std::move(left), binary(level + 1));
        }
        return left;
    }

    Formula signedPower() {
        // A sign is a subtraction from 0 that takes in the power after it: -2^2 is 0-(2^2).
        if (take('-'))
            return operation('-', {.constant = {0}}, signedPower());
        Formula base = atom();
        // Recursion groups from the right, so 2^3^2 is 2^(3^2), and it allows a signed exponent,
        // as in 2^-1.
        return take('^') ? operation('^', std::move(base), signedPower()) : base;
    }

    Formula atom() {
        if (take('('))
            return listUntil(')');
        if (take('['))
            return {.kind = Formula::Kind::Deferred, .operands = {listUntil(']')}};
        if (take('#'))
            return colour();
        return std::isalpha(static_cast<unsigned char>(peek())) != 0 ? variableOrCall() : number();
    }

    Formula number() {
        float value = 0;
        const auto read = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // Empty text, a stray symbol and a number out of a float's range all end up here.
        if (read.ec != std::errc())
            fail("a value is missing");
        rest_.remove_prefix(static_cast<std::size_t>(read.ptr - rest_.data()));
        return {.constant = {value}};
    }

    Formula colour() {
        const std::string_view digits = takeName();
        unsigned rgb = 0;
        const char* end = digits.data() + digits.size();
        // Reading 12345g stops before the end, so it is refused. ff8000 gives 255, 128 and 0,
        // stored as 1, .502 and 0.
        if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
            fail("a colour takes six hexadecimal digits");
        return {.constant = Numbers(glm::vec3(rgb >> 16U, rgb >> 8U & 255U, rgb & 255U) / 255.f)};
    }

    Formula variableOrCall() {
        const std::string_view name = takeName();
        if (!take('('))
            return {.kind = Formula::Kind::Variable, .name = std::string(name)};
        const FormulaFunction* function = findFormulaFunction(name);
        if (function == nullptr)
            fail(fmt::format("unknown function '{}'", name));
        return {.kind = Formula::Kind::Call, .function = function, .operands = {listUntil(')')}};
    }

    std::string_view text_;
    std::string_view rest_;
};

} // namespace

Formula Formula::parse(std::string_view text) {
    return FormulaParser(text).whole();
}

} // namespace tess
