/*
 * Builds the finished pieces of a recipe: lands, ornaments, islands and plain models. A Workshop
 * first teaches its Sculptor all the recipes, then walks through the last one and makes a piece
 * for each statement that asks for one. Lands, ornaments and models are sculpted at rising
 * tolerances until they fit their budget of triangles, and are then darkened. An island is put
 * together from copies of pieces made before it, so the order of the statements in a recipe
 * matters.
 */
#include "bake/models/Workshop.h"

#include "bake/models/sculpt/Darkening.h"
#include "bake/models/sculpt/Sculptor.h"

#include <fmt/core.h>

#include <algorithm>

namespace tess {

namespace {

using glm::vec2;
using glm::vec3;

/// The tolerances tried for a level of detail, until the model fits its budget of triangles.
struct Tolerances {
    float finest;
    float coarsest;
};
constexpr Tolerances kNear{.003f, .02f};
constexpr Tolerances kFar{.02f, .09f};
// With this factor a near level gets at most seven coarser tries, the last at about .019, and a
// far level at most five.
constexpr float kCoarsening = 1.3f;
constexpr int kMostRefinement = 4;

/// As far as a land may reach from its middle: as large as its island needs, to leave room for the last decoration in
/// any order. The nearest default places are 7.2 apart, and the catalogue's tests check that no two lands meet there.
constexpr float kLandReach = 4.3f;
/// What lies below this height makes up an ornament's foot, and this share of that is its footprint.
constexpr float kFootHeight = .25f;
constexpr float kFootShare = .8f;
/// How far from the spot asked for an island may put an ornament, to find free cells.
constexpr float kGreatestNudge = .7f;

float reachOf(const Sculpture& sculpture) {
    float reach = 0;
    for (const Sculpture::Vertex& vertex : sculpture.vertices)
        reach = std::max(reach, std::hypot(vertex.position.x, vertex.position.z));
    return reach;
}

vec2 footOf(const Sculpture& sculpture) {
    Sculpture::Bounds foot;
    // Putting the origin in first gives the box a size even if nothing lies below the foot's
    // height. A base from -.5 to .5 gives a radius of .4, and no radius falls below .1.
    foot.include({});
    for (const Sculpture::Vertex& vertex : sculpture.vertices)
        if (vertex.position.y < kFootHeight)
            foot.include(vertex.position);
    return glm::max(vec2(foot.size().x, foot.size().z) / 2.f * kFootShare, .1f);
}

// Holds the pieces made so far, because an island looks up its land and ornaments among them.
class Workshop {
public:
    explicit Workshop(std::span<const Recipe> recipes) {
        for (const Recipe& recipe : recipes)
            sculptor_.learn(recipe);
    }

    std::vector<Piece> make(const Recipe& recipe) {
        for (const Statement& statement : recipe) {
            if (statement.command == "land")
                pieces_.push_back(land(statement));
            else if (statement.command == "ornament")
                pieces_.push_back(ornament(statement));
            else if (statement.command == "island")
                pieces_.push_back(island(statement));
            else if (statement.command == "model")
                pieces_.push_back(model(statement));
            else if (statement.command != "def" && statement.command != "let")
                statement.fail(fmt::format("'{}' cannot stand outside a block", statement.command));
        }
        // Moves the pieces out, so a Workshop serves for a single call.
        return std::move(pieces_);
    }

private:
    // The fallback is used only if the attribute is absent. Callers that pass an empty one and
    // take its first number have to check with has beforehand.
    Numbers read(const Statement& statement, std::string_view attribute, const Numbers& fallback) {
        const Formula* formula = statement.find(attribute);
        return formula != nullptr ? sculptor_.evaluate(statement, *formula) : fallback;
    }

    int idOf(const Statement& statement) {
        if (statement.values.empty())
            statement.fail(statement.command + " takes an id");
        // A fraction is cut off, so 3.9 names the piece 3.
        return static_cast<int>(sculptor_.evaluate(statement, statement.values[0])[0]);
    }

    float finestTolerance(const Statement& statement, Tolerances tolerances) {
        // A grain of 2 doubles the finest tolerance and, through sculptWithin, the coarsest too: a
        // near level then runs from .006 to .04.
        return tolerances.finest * read(statement, "grain", {1})[0];
    }

    Sculpture sculptWithin(const Statement& statement, float budget, Tolerances tolerances, bool far) {
        float tolerance = finestTolerance(statement, tolerances);
        const float coarsest = tolerance * tolerances.coarsest / tolerances.finest;
        Sculpture sculpture = sculptor_.sculpt(statement, tolerance, far);
        // The budget is a goal and not a limit. When the next tolerance would reach the coarsest,
        // the last sculpture is kept even if it still has too many triangles.
        while (static_cast<float>(sculpture.triangles()) > budget && (tolerance *= kCoarsening) < coarsest) {
            Sculpture coarser = sculptor_.sculpt(statement, tolerance, far);
            // A tolerance so coarse that nothing is left ends the search, and the finer sculpture
            // before it stays.
            if (coarser.triangles() == 0)
                break;
            sculpture = std::move(coarser);
        }
        if (sculpture.triangles() == 0)
            statement.fail("this makes nothing to see");
        return sculpture;
    }

    void sculpt(Piece& piece, const Statement& statement, const Numbers& defaultBudget, std::optional<float> floor) {
        const Numbers budget = read(statement, "budget", defaultBudget);
        // The view that the piece already has is the default, so callers must set it before they
        // call this.
        piece.view = read(statement, "view", {piece.view.x, piece.view.y}).vec2();
        piece.near = sculptWithin(statement, budget[0], kNear, false);
        piece.far = sculptWithin(statement, budget[1], kFar, true);
        // The floor is 0 for ornaments and for models that are not afloat. Lands have none.
        darken(piece.near, floor);
        darken(piece.far, floor);
    }

    Piece land(const Statement& statement) {
        Sculptor::checkAttributes(statement, " budget grain view reach standoff ");
        const int id = idOf(statement);
        Piece piece{
            Piece::Kind::Land, id, fmt::format("Models/Lands/{}", id), fmt::format("Icon/Land/{}", id), {0, 27}};
        sculpt(piece, statement, {6500, 750}, std::nullopt);
        if (const float reach = reachOf(piece.near); reach > kLandReach)
            statement.fail(fmt::format("the land reaches {:.2f} from its middle, over {}", reach, kLandReach));
        // A reach of 0 leaves the land without cells, and then no ornament can be placed on it.
        if (const float reach = read(statement, "reach", {kLandReach})[0]; reach > 0)
            piece.cells = levelCells(piece.near, 0, reach);
        piece.standoff = read(statement, "standoff", {0})[0];
        return piece;
    }

    Piece ornament(const Statement& statement) {
        Sculptor::checkAttributes(statement, " budget grain view foot footprint deck ");
        const int id = idOf(statement);
        Piece piece{Piece::Kind::Ornament,
                    id,
                    fmt::format("Models/Ornaments/{}", id),
                    fmt::format("Icon/Ornament/{}", id),
                    {12, 17}};
        sculpt(piece, statement, {2200, 300}, 0);
        const vec2 foot = footOf(piece.near);
        const vec2 radii = read(statement, "foot", {foot.x, foot.y}).vec2();
        const vec3 size = piece.near.bounds().size();
        // A piece may leave the low rim of its base out of its cells, so that it still finds room among the others.
        piece.footprint = cellsWithin(read(statement, "footprint", {radii.x, radii.y}).vec2());
        // A foot of .4 under an ornament 1 wide gives .58 against .55, so the shadow's radius is
        // .68. For a wide top on a narrow foot the second term wins.
        piece.shadow = glm::max(radii * 1.45f, vec2(size.x, size.z) * .55f) + .1f;
        if (statement.has("deck")) {
            piece.cellHeight = read(statement, "deck", {})[0];
            // Searches as far out as the ornament itself reaches, so every level spot at the
            // deck's height is found.
            piece.cells = levelCells(piece.near, piece.cellHeight, reachOf(piece.near));
            if (piece.cells.empty())
                statement.fail("there is no level ground at the height of the deck");
        }
        return piece;
    }

    Piece model(const Statement& statement) {
        Sculptor::checkAttributes(statement, " budget grain view afloat refine ");
        if (statement.texts.empty())
            statement.fail("model takes a path in quotes, and may take that of an icon");
        Piece piece{
            Piece::Kind::Model, 0, statement.texts[0], statement.texts.size() > 1 ? statement.texts[1] : "", {12, 17}};
        const std::optional<float> floor = statement.has("afloat") ? std::nullopt : std::optional(0.f);
        sculpt(piece, statement, {2200, 300}, floor);
        if (statement.has("refine")) {
            // Values outside the range are pulled in: 0 becomes 1 and 9 becomes 4.
            const int refinement = std::clamp(static_cast<int>(read(statement, "refine", {})[0]), 1, kMostRefinement);
            // This level is made once at the finest tolerance and is not held to the budget.
            piece.refined = sculptor_.sculpt(statement, finestTolerance(statement, kNear), false, refinement);
            darken(piece.refined, floor);
        }
        return piece;
    }

    const Piece& madeEarlier(const Statement& statement, Piece::Kind kind, int id) const {
        const auto found = std::ranges::find_if(pieces_, [&](const Piece& p) { return p.kind == kind && p.id == id; });
        if (found == pieces_.end())
            statement.fail(fmt::format("{} is not made earlier in this file", id));
        // The reference points into the vector and holds only until the next piece is added. An
        // island uses its references up before it is added itself.
        return *found;
    }

    /// Takes the ornament's footprint out of the free cells, as near as it fits to where the statement wants it.
    GridCell claim(const Statement& place, const Piece& ornament, GridCells& free) {
        const vec2 wanted = sculptor_.evaluate(place, place.values[1]).vec2();
        std::optional<GridCell> best;
        float bestDistance = kGreatestNudge;
        for (const GridCell cell : free) {
            const float distance = glm::distance(cell.centre(), vec3(wanted.x, 0, wanted.y));
            const auto isFree = [&](GridCell offset) { return free.contains(cell + offset); };
            // The footprint's cells are offsets from the cell under trial, and every one of them
            // must be free. Of two cells equally near, the first in the set's order wins, since
            // only a shorter distance replaces it.
            if (distance < bestDistance && std::ranges::all_of(ornament.footprint, isFree)) {
                best = cell;
                bestDistance = distance;
            }
        }
        if (!best)
            place.fail(fmt::format("no room here for the {} cells of {}", ornament.footprint.size(), ornament.id));
        // The cells are taken out only after the search, because the loop above walks through this
        // same set. A footprint always holds the origin's cell, so the chosen cell goes too.
        for (const GridCell offset : ornament.footprint)
            free.erase(*best + offset);
        return *best;
    }

    Piece island(const Statement& statement) {
        Sculptor::checkAttributes(statement, " land ");
        const int id = idOf(statement);
        const Piece& land =
            madeEarlier(statement, Piece::Kind::Land, static_cast<int>(read(statement, "land", {0})[0]));
        // The meshes start as copies of the land's, so adding ornaments leaves the land's own
        // piece as it was. All the parts have been darkened already.
        Piece piece{Piece::Kind::Island, id,      "", fmt::format("Icon/OrnamentGroup/{}", id), {0, 20},
                    land.near,           land.far};
        piece.land = land.id;
        // A copy as well: what one island claims stays free on the same land for another.
        GridCells free = land.cells;
        for (const Statement& place : statement.body) {
            if (place.command != "place" || place.values.size() != 2 || !place.attributes.empty())
                place.fail("an island holds lines of 'place id x,z'");
            const Piece& ornament = madeEarlier(place, Piece::Kind::Ornament, idOf(place));
            const GridCell cell = claim(place, ornament, free);
            piece.spots.push_back({ornament.id, cell});
            // The centre's height is 0, the same height at which the land's level cells were
            // sought, so the ornament stands on the ground.
            piece.near.append(ornament.near, cell.centre());
            piece.far.append(ornament.far, cell.centre());
        }
        return piece;
    }

    Sculptor sculptor_;
    std::vector<Piece> pieces_;
};

} // namespace

std::vector<Piece> makePieces(std::span<const Recipe> recipes) {
    // The span must not be empty. Pieces are made from the last recipe alone, and the others only
    // lend their definitions.
    return Workshop(recipes).make(recipes.back());
}

} // namespace tess
