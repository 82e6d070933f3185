#pragma once

#include "bake/models/recipe/Dice.h"
#include "bake/models/recipe/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

namespace tess {

class Variables;

/// A function that formulas can call. Its arguments arrive joined into one list.
struct FormulaFunction {
    std::string_view name;
    int leastNumbers;
    Numbers (*call)(const Numbers& arguments, Variables& variables);
};

/// Null when there is no such function.
const FormulaFunction* findFormulaFunction(std::string_view name);

/// A parsed expression of a recipe. Parsing and evaluating throw standard exceptions that say what is wrong;
/// the caller knows where.
struct Formula {
    enum class Kind {
        Constant,
        Variable,
        Operator,
        Join,
        Call,
        /// Written in square brackets: a variable given it keeps the formula, and works it out wherever it is read.
        Deferred,
    };

    static Formula parse(std::string_view text);
    Numbers evaluate(Variables& variables) const;

    Kind kind = Kind::Constant;
    Numbers constant;
    std::string name;
    char symbol = 0;
    const FormulaFunction* function = nullptr;
    std::vector<Formula> operands;
};

/// The variables in force at a point of a recipe, innermost last. A definition sees those of its caller.
/// Names and deferred formulas belong to the recipe, which must outlive this.
class Variables {
public:
    struct Binding {
        std::string_view name;
        Numbers value;
        const Formula* deferred = nullptr;
    };

    /// Forgets, when it ends, everything bound since it began.
    class Block {
    public:
        explicit Block(Variables& variables) : variables_(variables), size_(variables.bindings_.size()) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { variables_.bindings_.resize(size_); }

    private:
        Variables& variables_;
        std::size_t size_;
    };

    Binding prepare(std::string_view name, const Formula& formula);
    void bind(const Binding& binding) { bindings_.push_back(binding); }
    void bind(std::string_view name, float number) { bind({name, {number}}); }
    Numbers read(std::string_view name);

    Dice dice;
    /// Whether the far level of detail is being built.
    bool far = false;
    /// Sheets and round shapes cut each of their faces this many times finer.
    int refinement = 1;

private:
    std::vector<Binding> bindings_;
    int deferredDepth_ = 0;
};

} // namespace tess
