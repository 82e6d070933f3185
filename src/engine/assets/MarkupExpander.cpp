/*
 * Reads a markup file and replaces its styles, macros and includes by what they stand for.
 * Expander first gathers the declarations of the file and its imports, then walks down the tree:
 * styles are merged into an element before its tag is looked up, and a macro body or included root
 * is expanded before the attributes and children of its use are laid over it. An included file
 * gets an Expander of its own, so it shares no styles or macros with the file that includes it,
 * just the depth count.
 */
#include "engine/assets/MarkupExpander.h"

#include "engine/assets/Assets.h"

#include <algorithm>
#include <set>

namespace tess {
namespace {

// Plain nesting, macros, includes and styles of styles all add to the same depth, so a cycle
// through any of them ends in an error.
constexpr int kMaxDepth = 100;

bool isDeclaration(const Markup& element) {
    return element.tag == "Import" || element.tag == "Style" || element.tag == "Define";
}

/// Replaces each ${parameter} in and below an element.
void substitute(Markup& element, const std::vector<Markup::Attribute>& parameters) {
    // Attribute values are searched, text and tags are not. Parameters are filled in one after the
    // other, so with a="${b}" before b="1" the text "${a}" becomes "${b}" and then "1".
    for (Markup::Attribute& attribute : element.attributes) {
        for (const Markup::Attribute& parameter : parameters) {
            const std::string placeholder = "${" + parameter.name + "}";
            // The search goes on behind the inserted text, so a value that contains its own
            // placeholder does not loop. With n="12", "x${n}y" becomes "x12y" and the search
            // resumes at 3.
            for (std::size_t at = 0; (at = attribute.value.find(placeholder, at)) != std::string::npos;
                 at += parameter.value.size())
                attribute.value.replace(at, placeholder.size(), parameter.value);
        }
    }
    for (Markup& child : element.children)
        substitute(child, parameters);
}

/// The element of the node at a child path, or null.
Markup* findNamed(Markup& root, std::string_view path) {
    // An empty path has no steps and gives the root itself. Among siblings of the same name the
    // first is taken.
    Markup* current = &root;
    for (const std::string_view step : splitList(path, "/")) {
        const auto found = std::ranges::find_if(current->children, [step](const Markup& child) {
            return child.find("name") && *child.find("name") == step;
        });
        if (found == current->children.end())
            return nullptr;
        current = &*found;
    }
    return current;
}

/// Expands one file. Styles and macros hold for the file that declares or imports them.
class Expander {
public:
    explicit Expander(int depth) : depth_(depth) {}

    Markup expandFile(std::string_view path) {
        Markup root = assets().readMarkup(std::string(path) + ".xml");
        declare(root);
        // declare has copied what it needs. The declarations must be gone before expand, which
        // fails on those it meets.
        std::erase_if(root.children, isDeclaration);
        expand(root, depth_);
        return root;
    }

private:
    // Declarations count in the order written, and a later one replaces an earlier one of the same
    // name. A file's own style thus beats an imported one if it stands below the import.
    void declare(const Markup& root) {
        for (const Markup& child : root.children) {
            if (child.tag == "Import")
                import(child);
            else if (child.tag == "Style")
                styles_[child.get("name")] = child;
            else if (child.tag == "Define" && child.children.size() != 1)
                child.fail("<Define> holds exactly one element");
            else if (child.tag == "Define")
                macros_[child.get("tag")] = child;
        }
    }

    void import(const Markup& element) {
        const std::string file = element.get("file") + ".xml";
        // Entered before the file is read, so files that import each other come to an end here.
        if (!imported_.insert(file).second)
            return;
        if (!assets().exists(file))
            element.fail("there is no " + file);
        // Every screen imports the same few files, so they are parsed once.
        const auto library =
            assets().load<const Markup>(file, [&file] { return std::make_shared<Markup>(assets().readMarkup(file)); });
        // load has logged the cause, at the first attempt alone. This error adds the import that
        // ran into it.
        if (!library)
            element.fail(file + " is broken");
        declare(*library);
    }

    void expand(Markup& element, int depth) {
        if (depth > kMaxDepth)
            element.fail("macros or includes are nested too deeply: does one use itself?");
        if (isDeclaration(element))
            element.fail("<" + element.tag + "> belongs directly in the file's root element");

        // Styles come first because they may supply macro parameters, the template of an include,
        // or children.
        applyStyles(element, depth);
        if (const auto macro = macros_.find(element.tag); macro != macros_.end()) {
            // This takes the parameters off the element, so overlay lays just the remaining
            // attributes over the body.
            Markup body = callMacro(macro->second, element);
            expand(body, depth + 1);
            element = overlay(std::move(body), element, depth);
        } else if (element.tag == "Include") {
            element = overlay(include(element, depth), element, depth);
        } else {
            for (Markup& child : element.children)
                expand(child, depth + 1);
        }
    }

    /// An element's own attributes win over its styles', and later styles over earlier ones.
    void applyStyles(Markup& element, int depth) const {
        const std::string names = element.get<std::string>("style", "");
        // Removed at once, so the attribute does not end up in the result, and a style's own style
        // list is not merged into its user.
        element.remove("style");
        if (names.empty())
            return;
        if (depth > kMaxDepth)
            element.fail("a style uses itself");

        // Built from the weakest to the strongest. With style="a b", where a has x=1 y=1 and b has
        // y=2, an element with x=3 ends with x=3 y=2. Children add up instead: those of the styles
        // stand before the element's own.
        Markup merged;
        for (const std::string_view name : splitList(names, " ")) {
            const auto found = styles_.find(name);
            if (found == styles_.end())
                element.fail("there is no style " + std::string(name));
            Markup style = found->second;
            // Without this the style's name would become the node name of an element that has
            // none.
            style.remove("name");
            applyStyles(style, depth + 1);
            mergeInto(merged, style);
        }
        mergeInto(merged, element);
        element.attributes = std::move(merged.attributes);
        element.children = std::move(merged.children);
    }

    static void mergeInto(Markup& target, const Markup& source) {
        for (const Markup::Attribute& attribute : source.attributes)
            target.set(attribute.name, attribute.value);
        target.children.insert(target.children.end(), source.children.begin(), source.children.end());
    }

    /// The macro's element with its parameters filled in. The use keeps the attributes that are no parameters.
    static Markup callMacro(const Markup& macro, Markup& use) {
        std::vector<Markup::Attribute> parameters;
        for (const Markup::Attribute& parameter : macro.attributes) {
            if (parameter.name == "tag")
                continue;
            // The attribute in the macro is the default. With w="10" there, a use with w="20"
            // x="5" fills in 20 and keeps x for the overlay.
            parameters.push_back({parameter.name, use.get(parameter.name, parameter.value)});
            use.remove(parameter.name);
        }
        Markup body = macro.children.front();
        substitute(body, parameters);
        return body;
    }

    static Markup include(Markup& use, int depth) {
        const std::string path = use.get("template");
        use.remove("template");
        if (!assets().exists(path + ".xml"))
            use.fail("there is no template " + path);
        return Expander(depth + 1).expandFile(path);
    }

    /// Lays the attributes and children of a use over the expanded element that it stands for.
    Markup overlay(Markup base, Markup& use, int depth) {
        // Later errors about this element then point to the use, not to the macro or template.
        base.file = use.file;
        base.line = use.line;
        for (const Markup::Attribute& attribute : use.attributes)
            base.set(attribute.name, attribute.value);

        for (Markup& child : use.children) {
            if (child.tag != "At") {
                // Children written at the use are expanded with this file's styles and macros,
                // even when base came from another file.
                expand(child, depth + 1);
                base.children.push_back(std::move(child));
                continue;
            }
            // The path is looked up in the expanded base, including children that this loop has
            // already added, so the order of children matters.
            Markup* target = findNamed(base, child.get("path"));
            if (!target)
                child.fail("there is no node " + child.get("path"));
            child.remove("path");
            // An At does not pass through expand, so its styles are applied here. Its children are
            // expanded by the nested overlay, and its attributes win over the target's:
            // path="panel/title" color="red" recolours title below panel.
            applyStyles(child, depth);
            *target = overlay(std::move(*target), child, depth + 1);
        }
        return base;
    }

    int depth_;
    std::set<std::string> imported_;
    std::map<std::string, Markup, std::less<>> styles_;
    std::map<std::string, Markup, std::less<>> macros_;
};

} // namespace

Markup readExpandedMarkup(std::string_view path) {
    return Expander(0).expandFile(path);
}

} // namespace tess
