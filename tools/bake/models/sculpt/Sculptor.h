#pragma once

#include "bake/models/recipe/Recipe.h"
#include "bake/models/sculpt/Sculpture.h"

#include <map>

namespace tess {

struct Shape;

/// Runs the statements of recipes to make sculptures. The statements it is given must outlive it.
/// A mistake throws a BakeError, after which the sculptor is of no further use.
class Sculptor {
public:
    Sculptor();

    /// Takes in the `def` and `let` statements at the top of a recipe.
    void learn(const Recipe& recipe);

    /// Runs the body of a statement such as `ornament`, under that statement's placement and paint.
    Sculpture sculpt(const Statement& model, float tolerance, bool far, int refinement = 1);

    /// Works out a formula of a statement among the variables learnt.
    Numbers evaluate(const Statement& statement, const Formula& formula);

    /// Fails unless each attribute is a common one, a single letter, or among `own` (each between spaces).
    static void checkAttributes(const Statement& statement, std::string_view own);

private:
    /// What a statement's command stands for. A group has neither.
    struct Action {
        const Shape* shape = nullptr;
        const Statement* definition = nullptr;
    };

    void define(const Statement& definition);
    void bindAll(const Statement& let);
    Action actionOf(const Statement& statement) const;
    void runBlock(const Recipe& block, const glm::mat4& frame);
    void runRepeats(const Statement& statement, const Action& action, const glm::mat4& frame);
    void runOnce(const Statement& statement, const Action& action, const glm::mat4& frame);
    std::vector<Variables::Binding> argumentsOf(const Statement& statement, const Statement& definition);
    glm::mat4 placementOf(const Statement& statement);
    void animate(const Statement& statement, std::size_t firstVertex);
    Numbers read(const Statement& statement, std::string_view attribute, const Numbers& fallback);

    std::map<std::string, const Statement*, std::less<>> definitions_;
    Variables variables_;
    Sculpture sculpture_;
    float tolerance_ = 0;
    int depth_ = 0;
};

} // namespace tess
