/*
 * Splits the text of a recipe into nested statements. block() and statement() call each other at
 * each opening brace and take their words from next(), which shortens rest_; addWord() then files
 * a word as a text, flag, value or attribute. Errors are reported by line_, so a newline must be
 * counted once, by whichever method consumes it. Statements copy their strings and share one file
 * path.
 */
#include "bake/models/recipe/Recipe.h"

#include <algorithm>

namespace tess {

namespace {

// Standing bare, these words become attributes. In brackets, as in (far), they are read as a
// formula instead.
constexpr std::array<std::string_view, 12> kFlags{"facet",  "smooth", "round", "closed", "wrap",   "twosided",
                                                  "shaded", "mirror", "near",  "far",    "afloat", "open"};

class RecipeParser {
public:
    RecipeParser(std::string_view text, const std::filesystem::path& file)
        : rest_(text), file_(std::make_shared<const std::filesystem::path>(file)) {}

    /// The statements up to the brace that closes `owner`, or up to the end when there is no owner.
    Recipe block(const Statement* owner) {
        Recipe statements;
        for (std::string_view word = next(); word != (owner != nullptr ? "}" : ""); word = next()) {
            // Without an owner an empty word has already ended the loop, so owner is not null
            // here.
            if (word.empty())
                owner->fail("this block is never closed");
            if (word == "{" || word == "}")
                throw BakeError(*file_, line_, "a stray brace");
            if (word == "\n")
                ++line_;
            else if (word != ";")
                statements.push_back(statement(word));
        }
        return statements;
    }

private:
    Statement statement(std::string_view command) {
        Statement statement{.command = std::string(command), .file = file_, .line = line_};
        // The separator stays unread, because block() needs the newline to count it and the
        // closing brace to end its owner.
        for (skipBlanks(); !rest_.empty() && !isOneOf("\n;}"); skipBlanks()) {
            const std::string_view word = next();
            if (word == "{") {
                // The inner block consumes its closing brace. The opening one must come before any
                // newline that ends the statement, or block() calls it stray.
                statement.body = block(&statement);
                break;
            }
            statement.blame([&] { addWord(statement, word); });
        }
        return statement;
    }

    static void addWord(Statement& statement, std::string_view word) {
        const std::size_t equals = word.find('=');
        // Quotes are tested first, so an equals sign between them stays part of the text.
        if (word.size() > 1 && word.front() == '"' && word.back() == '"')
            statement.texts.emplace_back(word.substr(1, word.size() - 2));
        else if (std::ranges::count(kFlags, word) > 0)
            statement.attributes.push_back({std::string(word), {.constant = {1}}});
        else if (equals == std::string_view::npos || equals == 0)
            statement.values.push_back(Formula::parse(word));
        else if (const std::string name(word.substr(0, equals)); statement.has(name))
            statement.fail("'" + name + "' is given twice");
        else
            statement.attributes.push_back({name, Formula::parse(word.substr(equals + 1))});
    }

    bool isOneOf(std::string_view symbols, std::size_t at = 0) const {
        return at < rest_.size() && symbols.find(rest_[at]) != std::string_view::npos;
    }

    void skipBlanks() {
        while (true) {
            if (isOneOf(" \t\r")) {
                rest_.remove_prefix(1);
            } else if (rest_.starts_with("\\\n")) {
                // A backslash joins two lines into one statement, but the line still counts.
                rest_.remove_prefix(2);
                ++line_;
            } else if (rest_.starts_with("//")) {
                // The newline is left in place, since it ends the statement.
                rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            } else {
                return;
            }
        }
    }

    /// A word, a brace or the end of a statement; empty at the end of the file. Brackets keep a word together.
    std::string_view next() {
        skipBlanks();
        std::size_t length = isOneOf("\n;{}") ? 1 : 0;
        if (length == 0) {
            // Semicolons and braces end a word even inside brackets, so an unclosed bracket
            // reaches no further than the next of them.
            for (int depth = 0; length < rest_.size() && !isOneOf(depth > 0 ? ";{}" : " \t\r\n;{}", length); ++length) {
                depth += static_cast<int>(isOneOf("([", length)) - static_cast<int>(isOneOf(")]", length));
                // block() never sees a newline inside brackets, so it is counted here.
                line_ += static_cast<int>(isOneOf("\n", length));
            }
        }
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return word;
    }

    std::string_view rest_;
    std::shared_ptr<const std::filesystem::path> file_;
    int line_ = 1;
};

} // namespace

const Formula* Statement::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    // Points into attributes, so adding another attribute may leave it dangling.
    return found == attributes.end() ? nullptr : &found->value;
}

Recipe parseRecipe(std::string_view text, const std::filesystem::path& file) {
    return RecipeParser(text, file).block(nullptr);
}

} // namespace tess
