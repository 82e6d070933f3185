/*
 * Builds a material from its XML file. Material::load() checks the root element's attributes,
 * reads the shader and render state from them, then sets the keywords and hands each child element
 * to readProperty(). Unknown attributes, words and tags are reported through Markup::fail()
 * instead of being ignored.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace tess {
namespace {

using Words = std::initializer_list<std::string_view>;

/// An attribute that names a value of an enumeration; the words are in its order.
template <class Enum>
Enum choice(const Markup& markup, std::string_view name, Words words, Enum fallback) {
    const std::string* text = markup.find(name);
    if (!text)
        return fallback;
    // The position of the word is the value: "additive" is at 3, as is Blend::Additive. Keep each
    // list in step with its enumeration. The fallback is for an absent attribute, not for an
    // unknown word.
    const auto* word = std::ranges::find(words, *text);
    if (word == words.end())
        markup.fail(*text + " is no " + std::string(name));
    return static_cast<Enum>(word - words.begin());
}

// Catches a misspelt attribute, which would otherwise go unnoticed while its default was used.
void allowOnly(const Markup& markup, Words names) {
    for (const Markup::Attribute& attribute : markup.attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            markup.fail("<" + markup.tag + "> has no attribute " + attribute.name);
}

RenderState readState(const Markup& markup) {
    const Blend blend =
        choice(markup, "blend", {"opaque", "alpha", "premultiplied", "additive", "screen", "multiply"}, Blend::Opaque);
    // The blend decides the defaults: "alpha" alone gives no depth writing and queue 3000, while
    // opaque gives depth writing and queue 2000. Attributes that are present override these.
    const bool opaque = blend == Blend::Opaque;
    return {.blend = blend,
            .depthTest = markup.get("depthTest", true),
            .depthWrite = markup.get("depthWrite", opaque),
            .twoSided = markup.get("twoSided", false),
            .queue = markup.get("queue", opaque ? RenderState::kOpaqueQueue : RenderState::kTransparentQueue)};
}

std::shared_ptr<Texture> readTexture(const Markup& markup) {
    const auto filter =
        choice(markup, "filter", {"nearest", "linear", "fastMipmaps", "mipmaps"}, TextureFilter::Linear);
    const auto wrap = choice(markup, "wrap", {"clamp", "repeat"}, TextureWrap::Clamp);
    std::shared_ptr<Texture> texture = Texture::load(markup.get("value"));
    if (texture)
        texture->setSampling(filter, wrap);
    return texture;
}

Vec4 readVector(const Markup& markup) {
    // The count of words picks the type, and missing components become 0: "0 1 0" gives (0, 1, 0,
    // 0). Any count but 2 or 3 is read as a Vec4.
    switch (splitList(markup.get("value"), " ").size()) {
    case 2: return {markup.get<Vec2>("value"), 0, 0};
    case 3: return {markup.get<Vec3>("value"), 0};
    default: return markup.get<Vec4>("value");
    }
}

void readProperty(const Markup& markup, Material& material) {
    // The filter and wrap are accepted on every kind of property, but read for a texture only.
    allowOnly(markup, {"name", "value", "filter", "wrap"});
    const std::string name = markup.get("name");
    if (markup.tag == "Float")
        material.setFloat(name, markup.get<float>("value"));
    else if (markup.tag == "Vector")
        material.setVector(name, readVector(markup));
    else if (markup.tag == "Color")
        material.setColor(name, markup.get<Color>("value"));
    else if (markup.tag == "Texture")
        material.setTexture(name, readTexture(markup));
    else
        markup.fail("<" + markup.tag + "> is no kind of property");
}

} // namespace

std::shared_ptr<Material> Material::load(std::string_view path) {
    return assets().load<Material>(path, [path] {
        const Markup markup = assets().readMarkup(std::string(path) + ".xml");
        allowOnly(markup, {"shader", "keywords", "blend", "depthTest", "depthWrite", "twoSided", "queue"});
        // The part after the last slash. Without a slash, rfind() gives npos, and adding 1 wraps
        // to 0, which keeps the whole path.
        const std::string name(path.substr(path.rfind('/') + 1));
        auto material = std::make_shared<Material>(Shader::find(markup.get("shader")), readState(markup), name);
        // Held in a variable so that views into it last as long as the loop.
        const std::string keywords = markup.get("keywords", std::string());
        for (const std::string_view keyword : splitList(keywords, " "))
            material->setKeyword(keyword, true);
        for (const Markup& property : markup.children)
            readProperty(property, *material);
        return material;
    });
}

} // namespace tess
