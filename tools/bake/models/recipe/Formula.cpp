/*
 * Evaluates parsed formulas by walking their tree, and looks up the variables they name.
 * Formula::evaluate and Variables::read call each other: a variable may hold a finished value or a
 * deferred formula, which is worked out afresh at each read.
 */
#include "bake/models/recipe/Formula.h"

#include <fmt/core.h>

#include <cmath>

namespace tess {

namespace {

constexpr int kDeepestDeferral = 32;

float operate(char symbol, float a, float b) {
    switch (symbol) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    // Takes the sign of b, so -1 % 4 is 3 and repeating patterns run on evenly below zero.
    case '%': return a - b * std::floor(a / b);
    // Rounding leaves sin(180) just below zero, which has no root.
    case '^': return std::pow(b == std::floor(b) ? a : std::max(a, 0.f), b);
    case '<': return a < b ? 1 : 0;
    default: return a > b ? 1 : 0;
    }
}

Numbers operate(char symbol, const Numbers& a, const Numbers& b) {
    Numbers result;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        result.push(operate(symbol, a[i], b[i]));
        // Stops a division by zero or an overflow here, where the operands can still be named.
        if (!std::isfinite(result.back()))
            throw std::domain_error(fmt::format("{} {} {} is no number", a[i], symbol, b[i]));
    }
    return result;
}

Numbers join(const std::vector<Formula>& operands, Variables& variables) {
    Numbers all;
    for (const Formula& operand : operands) {
        const Numbers part = operand.evaluate(variables);
        for (int i = 0; i < part.size(); ++i)
            all.push(part[i]);
    }
    return all;
}

} // namespace

Numbers Formula::evaluate(Variables& variables) const {
    switch (kind) {
    case Kind::Constant: return constant;
    case Kind::Variable: return variables.read(name);
    case Kind::Join: return join(operands, variables);
    case Kind::Deferred: return operands[0].evaluate(variables);
    case Kind::Operator: {
        // Evaluated in a statement of its own because operands may roll dice. C++ leaves the order
        // of a call's arguments open, and another order would change the model.
        const Numbers left = operands[0].evaluate(variables);
        return operate(symbol, left, operands[1].evaluate(variables));
    }
    case Kind::Call: break;
    }
    const Numbers arguments = operands[0].evaluate(variables);
    if (arguments.size() < function->leastNumbers)
        throw std::invalid_argument(fmt::format("{} takes {} numbers", function->name, function->leastNumbers));
    return function->call(arguments, variables);
}

// Binds nothing yet, so a plain formula sees only what is already bound. A deferred one is kept by
// pointer, not copied.
Variables::Binding Variables::prepare(std::string_view name, const Formula& formula) {
    if (formula.kind == Formula::Kind::Deferred)
        return {name, {}, &formula};
    return {name, formula.evaluate(*this)};
}

Numbers Variables::read(std::string_view name) {
    // Searches from the newest binding, so an inner one hides an outer one of the same name.
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->name.size() != name.size() || binding->name[0] != name[0] || binding->name != name)
            continue;
        if (binding->deferred == nullptr)
            return binding->value;
        // Counts deferred reads nested in one another; the 33rd throws instead of recursing
        // without end.
        if (++deferredDepth_ > kDeepestDeferral)
            throw std::invalid_argument(fmt::format("'{}' is defined by itself", name));
        // Uses the bindings in force now: [w * 2] gives 6 while w is 3, and 10 once w is 5.
        const Numbers value = binding->deferred->evaluate(*this);
        --deferredDepth_;
        return value;
    }
    throw std::invalid_argument(fmt::format("'{}' has no value here", name));
}

} // namespace tess
