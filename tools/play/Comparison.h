#pragma once

#include "play/Commands.h"

#include <string>

namespace tess {

/// The "OP VALUE" at the end of a command. Numbers compare by value, however long they are.
class Comparison {
public:
    explicit Comparison(Arguments& arguments);

    static bool isOperator(std::string_view word);

    /// Refuses, saying what `subject` is instead, unless the comparison holds.
    void require(std::string_view subject, const Json& actual) const;

private:
    bool holdsFor(const Json& actual) const;
    bool isIn(const Json& actual) const;

    std::string operator_;
    std::string value_;
};

} // namespace tess
