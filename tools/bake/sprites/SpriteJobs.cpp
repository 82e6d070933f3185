/*
 * Loads all sheets, expands them into one SVG per sprite and paints each into a PNG and a
 * ".sprite" file. SDL_image turns the SVG into pixels, which are then changed in place: first the
 * rim, then the fading, so that the ink of the rim fades too.
 */
#include "bake/sprites/SpriteJobs.h"

#include "bake/shell/SourceFiles.h"
#include "bake/sprites/SpriteSheets.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <memory>
#include <span>

namespace tess {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Pixel = glm::u8vec4;

// Colours here run from 0 to 255, as in the pixels.
const glm::vec3 kInk{0x17, 0x40, 0x7a};
const glm::vec3 kFadedBlack{84, 106, 140};
const glm::vec3 kFadedWhite{214, 225, 238};
// The weights add up to 1, so white stays at full brightness.
const glm::vec3 kLuminance{0.3f, 0.55f, 0.15f};

// Takes the surface as four bytes to a pixel, with no gap between rows; the indexing in addRim and
// the PNG rely on that as well.
std::span<Pixel> pixelsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

/// Lays ink under the picture, `width` pixels beyond its silhouette and a little heavier below.
void addRim(SDL_Surface& surface, float width) {
    constexpr int kDirections = 16;
    const std::span<Pixel> pixels = pixelsOf(surface);
    // Gathered apart from the pixels, since all directions must read the untouched silhouette.
    std::vector<uint8_t> cover(pixels.size());
    for (int direction = 0; direction < kDirections; ++direction) {
        const float angle = glm::two_pi<float>() * static_cast<float>(direction) / kDirections;
        // The sine is stretched and moved down: a width of 5 reaches 5 pixels up but 9 down.
        const glm::ivec2 shift = glm::round(width * glm::vec2(std::cos(angle), std::sin(angle) * 1.4f + 0.4f));
        // The bounds keep the pixel that is read, at the place minus the shift, inside the
        // surface. Ink that would go over the edge is lost, so a drawing needs a margin.
        for (int y = std::max(0, shift.y); y < surface.h + std::min(0, shift.y); ++y) {
            for (int x = std::max(0, shift.x); x < surface.w + std::min(0, shift.x); ++x) {
                uint8_t& covered = cover[y * surface.w + x];
                covered = std::max(covered, pixels[(y - shift.y) * surface.w + x - shift.x].a);
            }
        }
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const float above = pixels[i].a;
        // Ink shows only as far as the picture lets it through. A picture alpha of 51 over full
        // cover leaves 204 for the ink, 255 together. Colours are weighted by these shares because
        // alpha is straight.
        const float below = static_cast<float>(cover[i]) * (1 - above / 255);
        // Skipping pixels without ink also avoids dividing 0 by 0 where both are empty.
        if (below > 0)
            pixels[i] = glm::vec4((glm::vec3(pixels[i]) * above + kInk * below) / (above + below), above + below);
    }
}

// Brightness picks a place between the two faded tones; the alpha stays.
void fade(SDL_Surface& surface) {
    for (Pixel& pixel : pixelsOf(surface))
        pixel = glm::vec4(glm::mix(kFadedBlack, kFadedWhite, glm::dot(glm::vec3(pixel), kLuminance) / 255), pixel.a);
}

void paint(const SpriteDrawing& drawing, BakeOutput& out) {
    // The 1 makes SDL_image close the memory stream. The stream only points into the drawing's
    // text, which outlives the call.
    const Surface surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(drawing.svg.data(), static_cast<int>(drawing.svg.size())), 1, "SVG"),
        SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("{}: {}", drawing.path, IMG_GetError()));
    if (drawing.rim > 0)
        addRim(*surface, drawing.rim);
    if (drawing.faded)
        fade(*surface);

    const std::string stem = "Images/" + drawing.path;
    out.writePng(stem + ".png", surface->w, surface->h,
                 {static_cast<const uint8_t*>(surface->pixels), pixelsOf(*surface).size_bytes()});
    std::string details = fmt::format("density {}\n", drawing.density);
    if (!drawing.border.empty())
        details += fmt::format("border {}\n", drawing.border);
    out.write(stem + ".sprite", details);
}

} // namespace

std::vector<BakeJob> spriteJobs(const std::filesystem::path& content) {
    const std::vector<std::filesystem::path> files = sourcesIn(content / "images", ".svg");
    // Each sheet is added before anything is drawn, since a symbol may use parts from a later one.
    // The list of files is copied into the lambda, which runs after this function returns.
    return {{"sheets", files, [files](BakeOutput& out) {
                 SpriteSheets sheets;
                 for (const std::filesystem::path& file : files)
                     sheets.add(file.string(), readSource(file));
                 for (const SpriteDrawing& drawing : sheets.drawings())
                     paint(drawing, out);
             }}};
}

} // namespace tess
