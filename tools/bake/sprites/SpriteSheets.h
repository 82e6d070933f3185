#pragma once

#include <pugixml.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace tess {

/// One picture of a sheet, as plain SVG that the rasteriser understands, and how to finish it.
struct SpriteDrawing {
    std::string path; ///< Below "Images/", without an extension.
    std::string svg;
    float density = 1;  ///< Pixels to a canvas unit.
    std::string border; ///< The nine-slice border: left, top, right, bottom. Empty for none.
    float rim = 0;      ///< Width in pixels of an ink line around the silhouette.
    bool faded = false; ///< In the blue-grey of things that are locked.
};

/// The drawings of content/images: SVG sheets that share parts, paints and classes (see docs/content.md).
/// Any mistake in a sheet throws a BakeError.
class SpriteSheets {
public:
    void add(std::string fileName, std::string text);

    /// Every sprite of every sheet, with all that the rasteriser lacks written out.
    std::vector<SpriteDrawing> drawings() const;

private:
    struct Sheet {
        std::string fileName;
        std::string text;
        pugi::xml_document document;
    };
    using Variables = std::map<std::string, std::string>;
    class Expansion;

    void index(pugi::xml_node node);
    pugi::xml_node find(const std::string& id, pugi::xml_node user) const;
    std::vector<Variables> repetitions(pugi::xml_node node, const Variables& outer) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;

    std::list<Sheet> sheets_;
    std::map<std::string, pugi::xml_node> byId_;
    std::vector<pugi::xml_node> symbols_;
};

} // namespace tess
