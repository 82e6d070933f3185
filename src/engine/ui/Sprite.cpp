/*
 * Loads UI pictures in two stages. Construction reads just the size in the PNG header and the
 * optional description, so layout can use the sprite at once. The pixels are decoded later, when
 * regionIn packs levels into the atlas or texture makes a separate texture. Neither keeps the
 * decoded bitmap, so each such request reads the file again.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace tess {
namespace {

constexpr std::string_view kFolder = "Images/";
constexpr std::uint32_t kLongestSide = 8192;

/// The size that a PNG file states in its header; nothing for other files and absurd sizes.
std::optional<glm::ivec2> pngSize(std::string_view bytes) {
    constexpr std::size_t kSizeOffset = 16;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kSizeOffset + 8)
        return std::nullopt;
    glm::uvec2 size(0);
    // Two big-endian numbers follow each other: the first four bytes go to x, the last four to y.
    // Bytes 0 0 1 0 make 256.
    for (int i = 0; i < 8; ++i)
        size[i / 4] = size[i / 4] << 8 | static_cast<unsigned char>(bytes[kSizeOffset + i]);
    if (std::min(size.x, size.y) == 0 || std::max(size.x, size.y) > kLongestSide)
        return std::nullopt;
    return size;
}

Bitmap premultiplied(Bitmap picture) {
    for (Pixel& pixel : picture.pixels())
        if (pixel.a != 255)
            pixel = Pixel((glm::uvec3(pixel) * unsigned{pixel.a} + 127U) / 255U, pixel.a);
    return picture;
}

} // namespace

SpritePtr Sprite::load(std::string_view path) {
    // Both spellings thus ask for the same key. The loader below holds only a view of the path, so
    // it has to run while the caller's text still exists.
    if (path.starts_with(kFolder))
        path.remove_prefix(kFolder.size());
    return assets().load<Sprite>(path, [path] { return std::make_shared<Sprite>(std::string(kFolder).append(path)); });
}

Sprite::Sprite(std::string path) : path_(std::move(path)) {
    const std::optional<glm::ivec2> size = pngSize(assets().read(path_ + ".png"));
    if (!size)
        throw AssetError(path_ + ".png", "not a PNG picture");
    pixels_ = *size;
    if (assets().exists(path_ + ".sprite"))
        readDescription(path_ + ".sprite");
}

void Sprite::readDescription(const std::string& file) {
    const std::string text = assets().read(file);
    for (const std::string_view line : splitList(text, "\r\n")) {
        const std::string_view key = line.substr(0, line.find(' '));
        // Cuts off a trailing comment: "density 2 # sharp" leaves " 2 " as the value.
        const std::vector<std::string_view> rest = splitList(line.substr(key.size()), "#");
        const std::string_view values = rest.empty() ? "" : rest.front();
        try {
            if (key == "density")
                parseValue(values, density_);
            else if (key == "border")
                parseValue(values, border_);
            else if (key == "pivot")
                parseValue(values, pivot_);
            else if (!key.starts_with('#'))
                throwBadValue(key, "density, border or pivot");
            // Written as a negation so that NaN is refused too. size divides by the density.
            if (!(density_ > 0))
                throwBadValue(values, "a positive number");
        } catch (const std::invalid_argument& error) {
            // Each line is a view into text, so the line breaks before its start give its number,
            // counted from 1.
            throw AssetError(file, 1 + static_cast<int>(std::count(text.data(), line.data(), '\n')), error.what());
        }
    }
}

Bitmap Sprite::decode() const {
    std::optional<Bitmap> bitmap = Bitmap::decode(assets().read(path_ + ".png"));
    if (bitmap && bitmap->size() == pixels_)
        return std::move(*bitmap);
    log::problem("{}.png: the picture is damaged", path_);
    return Bitmap({1, 1});
}

const AtlasRegion* Sprite::regionIn(Atlas& atlas, int level) {
    if (std::max(pixels_.x, pixels_.y) > Atlas::kMaxPictureSize)
        return nullptr;
    // The full size takes three times the room of all the others, and only large screens ever ask for it.
    if (!regions_[level])
        level == 0 ? pack(atlas, 0, 0) : pack(atlas, 1, kLevels - 1);
    return &*regions_[level];
}

void Sprite::pack(Atlas& atlas, int firstLevel, int lastLevel) {
    // Multiplying by alpha before halving turns the hidden colour of clear pixels to 0, so it
    // cannot bleed into the smaller levels.
    Bitmap picture = premultiplied(decode());
    Vec2 extent = picture.size();
    for (int level = 0; level <= lastLevel; ++level) {
        if (level > 0) {
            // Rounds up, so no side ever reaches 0. The extent keeps the exact size: 5 pixels
            // become 3, of which the picture covers 2.5.
            picture = picture.halved((picture.size() + 1) / 2);
            extent /= 2;
        }
        if (level >= firstLevel)
            regions_[level] = atlas.addPicture(picture, extent);
    }
}

std::shared_ptr<Texture> Sprite::texture() {
    std::shared_ptr<Texture> texture = texture_.lock();
    // The local pointer keeps the new texture alive until it is returned; the member alone would
    // not.
    if (!texture)
        texture_ = texture = std::make_shared<Texture>(decode(), TextureFilter::FastMipmaps);
    return texture;
}

void parseValue(std::string_view text, SpritePtr& sprite) {
    sprite = text.empty() ? nullptr : Sprite::load(text);
}

} // namespace tess
