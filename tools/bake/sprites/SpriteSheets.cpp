/*
 * Expands sheets of symbols into plain SVG documents, one for each sprite. Adding a sheet parses
 * it and enters its ids and symbols into an index shared by all sheets, so every sheet must be
 * added before the drawings are asked for. Each symbol is then drawn once per row of its
 * repetitions by an Expansion of its own, which walks down the tree with the variables in force
 * and resolves classes, parts, paints and lettering on the way. Errors are traced back to a file
 * and line through the node they concern.
 */
#include "bake/sprites/SpriteSheets.h"

#include "bake/shell/BakeError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace tess {
namespace {

// A part that uses itself, directly or through others, would recurse without end; going deeper
// than this is taken as a sign of it.
constexpr int kDeepestNesting = 48;
// The font size at which glyphs keep their own scale; a font size of 30 scales them by 1.5.
constexpr float kGlyphHeight = 20;
constexpr float kGlyphStroke = 4.6f;
// Against the thinner stroke on top, this leaves (10 - 4.6) / 2 = 2.7 of outline showing on each
// side.
constexpr float kGlyphOutline = 10;

// Spaces around a piece are dropped, so repeated spaces count as one separator: "1 red , 2 blue"
// split at commas gives "1 red" and "2 blue". A comma at the very end adds no empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream >> std::ws, piece, separator);)
        pieces.push_back(piece.substr(0, piece.find_last_not_of(" \n") + 1));
    return pieces;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The nearest ancestor wins, so a group or a whole sheet can set a value for its symbols. When
// none has it, the empty attribute returned makes the caller's fallback apply.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    while (node && !node.attribute(name))
        node = node.parent();
    return node.attribute(name);
}

// Overwrites an attribute that is there, so whatever is set last wins. The precedence of classes
// and own attributes rests on this.
void set(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)) = value.c_str();
}

int lineAt(std::string_view text, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace

/// Writes one symbol out as a document of its own.
class SpriteSheets::Expansion {
public:
    // Good for one drawing only, since the document and the gradients copied into it build up in
    // its fields.
    explicit Expansion(const SpriteSheets& sheets) : sheets_(sheets) {}

    // The variables of the repetition are already in place when the symbol's defaults are added,
    // and so they win over them.
    SpriteDrawing draw(pugi::xml_node symbol, Variables variables) {
        addDefaults(symbol, variables);
        // Variables are filled in here, but density, width and rim are read directly as numbers
        // and cannot contain any.
        const auto setting = [&](const char* name, const char* fallback) {
            return fill(inherited(symbol, name).as_string(fallback), symbol, variables);
        };
        float left = 0, top = 0, width = 0, height = 0;
        if (!(std::istringstream(setting("viewBox", "")) >> left >> top >> width >> height) || width <= 0 ||
            height <= 0)
            sheets_.fail(symbol, "a symbol needs a viewBox");
        const float density = inherited(symbol, "density").as_float(1);
        // Pixels per unit of the viewBox. With a viewBox 40 wide, a width of 60 and a density of 2
        // it is 3, and the image is 120 pixels wide.
        const float scale = density * inherited(symbol, "width").as_float(width) / width;

        pugi::xml_node root = document_.append_child("svg");
        root.append_attribute("width") = std::lround(width * scale);
        root.append_attribute("height") = std::lround(height * scale);
        definitions_ = root.append_child("defs");
        // The transform moves the corner of the viewBox to the origin and then scales. Classes are
        // applied after the round joins and caps, so they can override them.
        pugi::xml_node body = root.append_child("g");
        set(body, "transform", fmt::format("scale({}) translate({} {})", scale, -left, -top));
        set(body, "stroke-linejoin", "round");
        set(body, "stroke-linecap", "round");
        applyClasses(setting("class", ""), symbol, body, variables);
        copyChildren(symbol, body, variables, 0);

        std::ostringstream svg;
        document_.save(svg, "", pugi::format_raw | pugi::format_no_declaration);
        // Folder and name are joined as they are, so the folder must bring its own slash. The rim
        // is given in units of the viewBox and becomes pixels here.
        return {.path = setting("folder", "") + setting("name", symbol.attribute("id").value()),
                .svg = svg.str(),
                .density = density,
                .border = setting("border", ""),
                .rim = inherited(symbol, "rim").as_float() * scale,
                .faded = setting("faded", "") == "true"};
    }

private:
    // With c as red and n as 2, "leaf-{c}-{n}" becomes "leaf-red-2".
    std::string fill(std::string text, pugi::xml_node where, const Variables& variables) const {
        for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
            const auto found = variables.find(name);
            if (found == variables.end())
                sheets_.fail(where, fmt::format("nothing sets {{{}}}", name));
            text.replace(open, name.size() + 2, found->second);
            // Goes on behind the inserted value, so braces inside a value are not filled again and
            // cannot loop.
            open += found->second.size();
        }
        return text;
    }

    // A name that is already set keeps its value, so the order of calls decides who wins. `outer`
    // only fills in the values of the pairs. A word without "=" gets itself as its value.
    void addDefaults(pugi::xml_node node, Variables& variables, const Variables& outer = {}) const {
        for (const std::string& pair : split(fill(node.attribute("with").value(), node, outer), ' '))
            variables.emplace(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
    }

    /// "@blue" is the gradient or colour of that id; "@blue.deep" is one of its attributes.
    std::string paint(const std::string& reference, pugi::xml_node where) {
        // In "@blue.deep" the dot is at 5, which makes the id "blue" and the attribute "deep".
        // Without a dot, "solid-color" is looked for, and failing that the definition must be a
        // gradient with stops.
        const size_t dot = std::min(reference.find('.'), reference.size());
        const std::string id = reference.substr(1, dot - 1);
        const pugi::xml_node definition = sheets_.find(id, where);
        const std::string shade = dot < reference.size() ? reference.substr(dot + 1) : "solid-color";
        if (const pugi::xml_attribute colour = definition.attribute(shade.c_str()))
            return colour.value();
        if (dot < reference.size() || !definition.child("stop"))
            sheets_.fail(where, reference + " is no paint");
        // A gradient is copied at its first use only, since an id may occur just once in the
        // document.
        if (usedGradients_.insert(id).second)
            definitions_.append_copy(definition);
        return fmt::format("url(#{})", id);
    }

    void copyAttributes(pugi::xml_node from, pugi::xml_node to, const Variables& variables) {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            // These steer the expansion and have no place in the result.
            if (isOneOf(attribute.name(), {"id", "class", "for", "in", "with"}))
                continue;
            // Variables are filled in before the test for "@", so a variable may hold a paint.
            const std::string value = fill(attribute.value(), from, variables);
            set(to, attribute.name(), value.starts_with('@') ? paint(value, from) : value);
        }
    }

    // Where two classes set the same attribute, the later name wins.
    void applyClasses(const std::string& names, pugi::xml_node where, pugi::xml_node to, const Variables& variables) {
        for (const std::string& name : split(names, ' '))
            copyAttributes(sheets_.find(name, where), to, variables);
    }

    void copyChildren(pugi::xml_node from, pugi::xml_node to, const Variables& outer, int depth) {
        if (depth > kDeepestNesting)
            sheets_.fail(from, "this part uses itself");
        // Text and XML comments are passed over, and a child with "for" is copied once for each of
        // its rows.
        for (const pugi::xml_node child : from.children())
            if (child.type() == pugi::node_element)
                for (const Variables& variables : sheets_.repetitions(child, outer))
                    copy(child, to, variables, depth + 1);
    }

    void copy(pugi::xml_node from, pugi::xml_node parent, const Variables& variables, int depth) {
        const std::string_view kind = from.name();
        const bool isGroup = isOneOf(kind, {"g", "use", "text"});
        if (!isGroup && !isOneOf(kind, {"path", "rect", "circle", "ellipse"}))
            sheets_.fail(from, fmt::format("<{}> cannot be drawn", kind));
        pugi::xml_node to = parent.append_child(isGroup ? "g" : from.name());
        // Classes go first so that the element's own attributes override them. Placing comes after
        // both, since it reads x, y and the rest from the result.
        applyClasses(from.attribute("class").value(), from, to, variables);
        copyAttributes(from, to, variables);
        if (isGroup)
            place(to);

        if (kind == "use") {
            const std::string link = fill(from.attribute("href").value(), from, variables);
            const pugi::xml_node part = sheets_.find(link.substr(link.starts_with('#') ? 1 : 0), from);
            // Starts empty, so a part does not see the variables around its use, only those handed
            // over in "with". The part's own defaults are added second and merely fill the gaps.
            Variables arguments;
            addDefaults(from, arguments, variables);
            addDefaults(part, arguments);
            // Only the children of the part are copied, not its own attributes. The depth carries
            // on, which is how a part that uses itself is found out.
            copyChildren(part, to, arguments, depth);
        } else if (kind == "text") {
            letter(fill(from.child_value(), from, variables), from, to);
        } else {
            copyChildren(from, to, variables, depth);
        }
    }

    // Points go through the group's own transform first, then scaling, turning and moving. An
    // explicit "scale" replaces the one from the font size; it is kept as text, so it may hold two
    // numbers.
    static void place(pugi::xml_node group) {
        const float fontScale = group.attribute("font-size").as_float(kGlyphHeight) / kGlyphHeight;
        set(group, "transform",
            fmt::format("translate({} {}) rotate({}) scale({}) {}", group.attribute("x").as_float(),
                        group.attribute("y").as_float(), group.attribute("rotate").as_float(),
                        group.attribute("scale").as_string(fmt::to_string(fontScale).c_str()),
                        group.attribute("transform").value()));
    }

    /// Centred lettering from the one-stroke paths "glyph-C": a thick pass in the stroke, a thin one in the fill.
    void letter(const std::string& text, pugi::xml_node where, pugi::xml_node group) const {
        // Each character needs its glyph, a space included; a missing one is an error at the
        // text's node.
        const auto glyph = [&](char character) { return sheets_.find(fmt::format("glyph-{}", character), where); };
        float width = 0;
        for (const char character : text)
            width += glyph(character).attribute("advance").as_float();
        // All outlines are laid down before any fill, so that no letter's outline covers its
        // neighbour. Advances of 12 and 10 put the text from -11 to 11, with the glyphs centred at
        // -5 and 6.
        for (const bool isOutline : {true, false}) {
            float x = -width / 2;
            for (const char character : text) {
                const float advance = glyph(character).attribute("advance").as_float();
                pugi::xml_node stroke = group.append_child("path");
                set(stroke, "d", glyph(character).attribute("d").value());
                set(stroke, "transform", fmt::format("translate({} 0)", x + advance / 2));
                set(stroke, "fill", "none");
                set(stroke, "stroke-width", fmt::to_string(isOutline ? kGlyphOutline : kGlyphStroke));
                // The outline pass sets no stroke and so takes the one of the group.
                if (!isOutline)
                    set(stroke, "stroke", group.attribute("fill").as_string("#fff"));
                x += advance;
            }
        }
    }

    const SpriteSheets& sheets_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    std::set<std::string> usedGradients_;
};

void SpriteSheets::add(std::string fileName, std::string text) {
    // Must be in the list before it is indexed, since an error there looks up its sheet in the
    // list.
    Sheet& sheet = sheets_.emplace_back();
    sheet.fileName = std::move(fileName);
    // Kept beside the parsed document because line numbers are counted in it.
    sheet.text = std::move(text);
    if (const pugi::xml_parse_result result = sheet.document.load_string(sheet.text.c_str()); !result)
        throw BakeError(sheet.fileName, lineAt(sheet.text, result.offset), result.description());
    index(sheet.document);
}

// A symbol with "for" needs a variable in its folder or name; otherwise its second row ends in the
// error about drawing twice.
std::vector<SpriteDrawing> SpriteSheets::drawings() const {
    std::vector<SpriteDrawing> drawings;
    std::set<std::string> paths;
    for (const pugi::xml_node symbol : symbols_) {
        for (const Variables& variables : repetitions(symbol, {})) {
            drawings.push_back(Expansion(*this).draw(symbol, variables));
            if (!paths.insert(drawings.back().path).second)
                fail(symbol, drawings.back().path + " is drawn twice");
        }
    }
    return drawings;
}

// Ids are unique over all sheets together, not just within one.
void SpriteSheets::index(pugi::xml_node node) {
    if (const pugi::xml_attribute id = node.attribute("id"); id && !byId_.emplace(id.value(), node).second)
        fail(node, fmt::format("the id {} is taken", id.value()));
    if (std::string_view(node.name()) == "symbol")
        symbols_.push_back(node);
    for (const pugi::xml_node child : node.children())
        index(child);
}

// `user` is the node that asks; it only serves to place the error.
pugi::xml_node SpriteSheets::find(const std::string& id, pugi::xml_node user) const {
    const auto found = byId_.find(id);
    if (found == byId_.end())
        fail(user, "nothing has the id " + id);
    return found->second;
}

// With for="n c" and in="1 red, 2 blue" there are two sets, n=1 c=red and n=2 c=blue. Without
// "for" the node is drawn once with the outer variables; with "for" but no rows it is not drawn at
// all.
std::vector<SpriteSheets::Variables> SpriteSheets::repetitions(pugi::xml_node node, const Variables& outer) const {
    const std::vector<std::string> names = split(node.attribute("for").value(), ' ');
    if (names.empty())
        return {outer};
    std::string rows = node.attribute("in").value();
    // The rows may stand as text in another element, so that several nodes can share them.
    if (rows.starts_with('#'))
        rows = find(rows.substr(1), node).child_value();
    std::vector<Variables> all;
    for (const std::string& row : split(rows, ',')) {
        const std::vector<std::string> values = split(row, ' ');
        if (values.size() != names.size())
            fail(node, fmt::format("\"{}\" should have {} values", row, names.size()));
        // Starts from a copy of the outer variables, which the row's values then override.
        Variables& variables = all.emplace_back(outer);
        for (size_t i = 0; i < names.size(); ++i)
            variables[names[i]] = values[i];
    }
    return all;
}

// The node must come from one of the sheets, not from a document being written, or no sheet would
// match its root.
void SpriteSheets::fail(pugi::xml_node node, const std::string& message) const {
    const auto sheet = std::ranges::find_if(sheets_, [&](const Sheet& each) { return each.document == node.root(); });
    throw BakeError(sheet->fileName, lineAt(sheet->text, node.offset_debug()), message);
}

} // namespace tess
