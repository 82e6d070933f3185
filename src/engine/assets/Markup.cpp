/*
 * Parses XML with pugixml into a Markup tree that owns its strings and shares one file name. The
 * parser first runs over the whole text, then Converter walks the result in document order and
 * counts newlines along the way, so one pass over the text gives the lines of all elements. Faults
 * in either step leave as AssetError with file and line.
 */
#include "engine/assets/Markup.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace tess {
namespace {

constexpr int kMaxDepth = 100;

/// Turns a parsed document into Markup, counting lines as it goes.
class Converter {
public:
    Converter(std::string_view xml, std::string_view file) : xml_(xml), file_(std::make_shared<std::string>(file)) {}

    /// Offsets must be asked for in rising order.
    int lineAt(std::ptrdiff_t offset) {
        // Goes on from where the last call stopped. In "<a>\n<b/>" the name b is at offset 5,
        // behind one newline, so its line is 2.
        for (; counted_ < std::min(offset, std::ssize(xml_)); ++counted_)
            line_ += xml_[counted_] == '\n' ? 1 : 0;
        return line_;
    }

    Markup convert(pugi::xml_node node, int depth = 0) {
        // child_value gives the first piece of text alone: for "a<b/>c" inside an element it is
        // "a".
        Markup element{
            .tag = node.name(), .text = node.child_value(), .file = file_, .line = lineAt(node.offset_debug())};
        // The root has depth 0, so 101 levels pass and the next one fails, which bounds the
        // recursion.
        if (depth > kMaxDepth)
            element.fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts repeated attributes, and find would see just the first of them.
            if (element.find(attribute.name()))
                element.fail(fmt::format("the attribute {} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // Children come after their parent's own offset was asked for, which keeps the offsets
        // rising. Text and comments are passed over.
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child, depth + 1));
        return element;
    }

private:
    std::string_view xml_;
    std::shared_ptr<const std::string> file_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

} // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view message)
    : runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

AssetError::AssetError(std::string_view file, std::string_view message)
    : runtime_error(fmt::format("{}: {}", file, message)) {}

Markup Markup::parse(std::string_view xml, std::string_view file) {
    Converter converter(xml, file);
    pugi::xml_document document;
    // load_buffer parses a copy, so xml stays as written for counting lines.
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result)
        throw AssetError(file, converter.lineAt(result.offset), result.description());
    return converter.convert(document.document_element());
}

// The result points into attributes, so a later set or remove can leave it dangling.
const std::string* Markup::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Markup::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

void Markup::remove(std::string_view name) {
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void Markup::fail(std::string_view message) const {
    // A Markup that was not parsed may have no file; its message then begins with an empty name.
    throw AssetError(file ? *file : "", line, message);
}

} // namespace tess
