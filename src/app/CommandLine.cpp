/*
 * Wraps a CLI11 parser behind options, flags and one parse call, whose result tells the caller
 * whether to go on or which code to exit with.
 */
#include "app/CommandLine.h"

#include "platform/Platform.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tess {
namespace {

constexpr int kExitBadUsage = 2;

} // namespace

CommandLine::CommandLine(const std::string& description) : parser(std::make_unique<CLI::App>(description)) {
    parser->set_version_flag("--version", std::string(kAppVersion));
    // Options take these defaults as they are added, so this must come before them; an option
    // given twice then keeps its last value.
    parser->option_defaults()->take_last();
    parser->get_formatter()->column_width(34);
}

// Defined here, where CLI::App is a complete type, as unique_ptr needs to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::option(const std::string& name, const std::string& form, const std::string& help, Reader read) {
    // Runs during parse, after this call has returned, so it holds its own copies of name and
    // form.
    const auto check = [name, form, read = std::move(read)](const std::string& value) {
        if (!read(value))
            throw CLI::ValidationError(name, fmt::format("expected {}, not \"{}\"", form, value));
    };
    parser->add_option_function<std::string>(name, check, help)->type_name(form);
}

void CommandLine::option(const std::string& name, const std::string& form, const std::string& help, std::string& text) {
    parser->add_option(name, text, help)->type_name(form);
}

void CommandLine::flag(const std::string& name, const std::string& help, bool& isSet) {
    parser->add_flag(name, isSet, help);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Requests for help and the version also arrive as a ParseError, with code 0. exit prints
        // the message, and any other code becomes 2.
        return parser->exit(error) == 0 ? 0 : kExitBadUsage;
    }
}

} // namespace tess
