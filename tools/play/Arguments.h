#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tess {

/// Ends a command with the answer "not ok".
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A command's arguments are missing, too many or of the wrong form. The driver adds how it is used.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from left to right. Whatever takes one throws UsageError if it does not fit.
class Arguments {
public:
    /// Drops the comment, which starts at a "#" outside double quotes. The line must outlive this.
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    /// The next word without taking it; empty at the end.
    std::string_view peek() const;

    std::string word();
    double number(double least, double most);
    int integer(int least, int most);
    /// A whole number of any size and without a sign, as its decimal digits.
    std::string digits();
    /// All that is left, blanks included. Double quotes around it are dropped.
    std::string rest();
    /// Checks that nothing is left. A command calls it before it acts.
    void end() const;

private:
    std::string_view rest_;
};

} // namespace tess
