#pragma once

#include "bake/models/recipe/Formula.h"
#include "bake/shell/BakeError.h"

#include <memory>

namespace tess {

/// One line of a recipe: `command value... "text"... name=value... flag... { body }`.
struct Statement {
    struct Attribute {
        std::string name;
        Formula value;
    };

    /// Null when the statement does not have it. A flag is an attribute of value 1.
    const Formula* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    [[noreturn]] void fail(const std::string& what) const { throw BakeError(*file, line, what); }

    /// Runs an action and reports its failure at this line, unless it already names one.
    template <class Action>
    auto blame(Action action) const {
        try {
            return action();
        } catch (const std::logic_error& error) {
            fail(error.what());
        }
    }

    std::string command;
    std::vector<Formula> values;
    std::vector<std::string> texts;
    std::vector<Attribute> attributes;
    std::vector<Statement> body;
    std::shared_ptr<const std::filesystem::path> file;
    int line = 0;
};

using Recipe = std::vector<Statement>;

/// Throws a BakeError at the first mistake. The file is only named, not read.
Recipe parseRecipe(std::string_view text, const std::filesystem::path& file);

} // namespace tess
