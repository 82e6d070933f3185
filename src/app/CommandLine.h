#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tess {

/// A program's options. It keeps the parser, which is slow to compile, to one source file.
class CommandLine {
public:
    /// Takes an option's value, or answers false if it is not of the right form.
    using Reader = std::function<bool(const std::string&)>;

    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// `form` shows what the value looks like. A name without dashes is a positional argument.
    void option(const std::string& name, const std::string& form, const std::string& help, Reader read);
    /// An option that takes any text.
    void option(const std::string& name, const std::string& form, const std::string& help, std::string& text);
    void flag(const std::string& name, const std::string& help, bool& isSet);

    /// Nothing if the program is to go on; otherwise its exit code, the help or the mistake having been printed.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser;
};

} // namespace tess
