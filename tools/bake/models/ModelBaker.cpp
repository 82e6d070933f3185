/*
 * Turns recipe files into the game's model files, icons and templates, or into one preview sheet.
 * Both ways start with withShared and piecesOf, which parse a recipe together with the shared ones
 * and have makePieces build the pieces. modelJobs only lists the work, and writePiece does it when
 * a job is run. previewRecipe draws the same pieces through the same posed and portray calls as
 * the icons, so the sheet shows their shapes from the icons' angles.
 */
#include "bake/models/ModelBaker.h"

#include "bake/models/Workshop.h"
#include "bake/models/output/EntityFiles.h"
#include "bake/models/output/GltfFile.h"
#include "bake/models/output/Portrait.h"
#include "bake/shell/SourceFiles.h"

#include <fmt/core.h>

#include <algorithm>

namespace tess {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".recipe";
constexpr int kIconPixels = 256;
constexpr int kIslandIconPixels = 320;
constexpr std::string_view kIconSprite = "density 1.6\n";
constexpr glm::vec3 kInk{.09f, .25f, .48f};
constexpr float kInkThickness = 2;

constexpr int kSheetColumns = 6;
constexpr int kSheetTile = 260;
constexpr glm::vec4 kSheetWater{.06f, .55f, .82f, 1};

std::vector<fs::path> withShared(const fs::path& content, const fs::path& recipe) {
    std::vector<fs::path> files = sourcesIn(content / "models/shared", kExtension);
    // The recipe must come last, because makePieces makes the pieces of the last one and takes
    // only definitions from those before it.
    files.push_back(recipe);
    return files;
}

std::vector<Piece> piecesOf(const std::vector<fs::path>& files) {
    std::vector<Recipe> recipes;
    recipes.reserve(files.size());
    for (const fs::path& file : files)
        recipes.push_back(parseRecipe(readSource(file), file));
    return makePieces(recipes);
}

bool isIsland(const Piece& piece) {
    return piece.kind == Piece::Kind::Island;
}

/// A land is shown with its rock shortened, which leaves most of the picture to what is on top.
Sculpture posed(const Piece& piece) {
    constexpr float kLip = -.5f;
    constexpr float kShortening = .45f;
    Sculpture sculpture = piece.refined.triangles() > 0 ? piece.refined : piece.near;
    // Only what lies below -.5 moves: a vertex at -2.5 rises to -1.4, while one at -.5 or higher
    // keeps its height. The change is made to a copy, so the model that is written keeps its full
    // depth.
    if (isIsland(piece) || piece.kind == Piece::Kind::Land)
        for (Sculpture::Vertex& vertex : sculpture.vertices)
            vertex.position.y = std::max(vertex.position.y, glm::mix(kLip, vertex.position.y, kShortening));
    return sculpture;
}

void writePiece(const Piece& piece, BakeOutput& output) {
    // An island has no path and so gets no model file; its layout refers to pieces that have their
    // own.
    if (!piece.path.empty())
        output.write(piece.path + ".glb", encodeGlb(piece.near, &piece.far));
    if (!piece.icon.empty()) {
        const int side = isIsland(piece) ? kIslandIconPixels : kIconPixels;
        const Picture icon = portray(posed(piece), piece.view, side).outlined(kInk, kInkThickness);
        output.writePng("Images/" + piece.icon + ".png", side, side, icon.bytes());
        output.write("Images/" + piece.icon + ".sprite", kIconSprite);
    }
    switch (piece.kind) {
    case Piece::Kind::Land: writeLandTemplate(piece, output); break;
    case Piece::Kind::Ornament: writeOrnamentTemplate(piece, output); break;
    case Piece::Kind::Island: writeIslandLayout(piece, output); break;
    case Piece::Kind::Model: break;
    }
}

/// The front, large, and beside it the back and the far level. It takes three rows of the sheet.
void drawIsland(Picture& sheet, const Piece& island, int top) {
    const glm::vec2 behind = island.view + glm::vec2(160, 8);
    // The three pictures are 3, 2 and 1 tiles wide, which together fill the six columns of the
    // sheet.
    sheet.draw(portray(posed(island), island.view, 3 * kSheetTile), 0, top);
    sheet.draw(portray(island.near, behind, 2 * kSheetTile), 3 * kSheetTile, top);
    sheet.draw(portray(island.far, island.view, kSheetTile), 5 * kSheetTile, top);
}

} // namespace

std::vector<BakeJob> modelJobs(const fs::path& content) {
    std::vector<BakeJob> jobs;
    for (const fs::path& recipe : sourcesIn(content / "models", kExtension)) {
        // The shared files get no job of their own, but they go into every job's list of files.
        if (recipe.parent_path() == content / "models/shared")
            continue;
        const std::vector<fs::path> files = withShared(content, recipe);
        // The job keeps its own copy of the list, since it runs after this loop has ended. The
        // recipes are not parsed until then.
        jobs.push_back({recipe.lexically_relative(content).string(), files, [files](BakeOutput& output) {
                            for (const Piece& piece : piecesOf(files))
                                writePiece(piece, output);
                        }});
    }
    return jobs;
}

void previewRecipe(const fs::path& content, const fs::path& recipe, const fs::path& sheetFile) {
    const std::vector<Piece> pieces = piecesOf(withShared(content, recipe));
    const auto islands = static_cast<int>(std::ranges::count_if(pieces, isIsland));
    // Rounds up to whole rows: 13 pieces with 2 islands leave 11 tiles, which take 2 rows. With 3
    // rows for each island the sheet is then 8 tiles high.
    const int tileRows = (static_cast<int>(pieces.size()) - islands + kSheetColumns - 1) / kSheetColumns;
    Picture sheet(kSheetColumns * kSheetTile, (tileRows + 3 * islands) * kSheetTile, kSheetWater);
    int tile = 0;
    int island = 0;
    for (const Piece& piece : pieces) {
        // A land has cells and an ornament has a footprint, so the greater count suits both.
        fmt::print("{}: {} / {} triangles, {} cells\n", isIsland(piece) ? piece.icon : piece.path,
                   piece.near.triangles(), piece.far.triangles(), std::max(piece.cells.size(), piece.footprint.size()));
        if (isIsland(piece)) {
            // The islands come below all the tiles, in the order of the recipe.
            drawIsland(sheet, piece, (tileRows + 3 * island++) * kSheetTile);
            continue;
        }
        const glm::ivec2 corner = glm::ivec2(tile % kSheetColumns, tile / kSheetColumns) * kSheetTile;
        // The far level is a quarter of a tile wide and sits in the tile's corner. The large
        // picture is drawn after it and may cover part of it.
        sheet.draw(portray(piece.far, piece.view, kSheetTile / 4), corner.x, corner.y);
        sheet.draw(portray(posed(piece), piece.view, kSheetTile), corner.x, corner.y);
        ++tile;
    }
    writeWithFolders(sheetFile, encodePng(sheet.width, sheet.height, sheet.bytes()));
}

} // namespace tess
