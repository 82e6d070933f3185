#include "FullTankGame.h"
#include "economy/save/records/UserOrnamentInfo.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tess {
namespace {

constexpr int kSeaGrass = 11001;
/// From the catalogue, 13 cells, and too large for any gap that the tanks below leave.
constexpr int kStoneTable = 21008;
constexpr int kEveryThirdCell = 3;
// Large pieces of the catalogue, by the cells that they hold: half of the catalogue holds 7.
constexpr int kNineCells = 21007;
constexpr int kSevenCells = 11004;
constexpr int kFiveCells = 31004;
/// Holds 7 cells, and carries 15 on its deck.
constexpr int kSteppingStone = 21004;

FT_OrnamentController& ornaments() {
    return FishTankMgr::getInst().OrnamentController();
}

const std::vector<Handle<LandEntity>>& lands() {
    return FishTankMgr::getInst().LandController().CurLandEntityLst();
}

/// The tanks that a late game can come to: every land there is, full of sea grass or packed with large pieces, with or
/// without gaps of sea grass's size that let the pieces step aside.
enum class Tank {
    /// Sea grass on all but every third cell of the land where previews start; the rest full.
    GrassWithGapsWherePreviewsStart,
    /// The same with the gaps on the land farthest from there.
    GrassWithGapsFarthest,
    /// Sea grass on every cell.
    FullOfGrass,
    /// 7-cell pieces wherever they fit, then 5-cell ones in what is left; the gaps between them too small for either.
    SevenAndFive,
    /// The same, but for the farthest land, which has sea grass on all but every third cell.
    SevenAndFiveWithGapsFarthest,
    /// 9-, 7- and then 5-cell pieces.
    NineSevenAndFive,
    /// Tables wherever they fit, their decks packed with 7- and 5-cell pieces, and then the lands' gaps too.
    TablesWithPackedDecks,
};
constexpr int kTanks = 7;

/// The land that a preview starts on in the empty tank.
const LandEntity& whereOrnamentsStart() {
    ornaments().CreateOrnamentEntity(kStoneTable, OrnamentUserType::Sale);
    const EntityBase* start = ornaments().CurOranmentEntity()->GetOrnamentPosItem()->OrginParent().get();
    ornaments().DestoryCurOrnamentEntity(false);
    return **std::ranges::find(lands(), start, &Handle<LandEntity>::get);
}

const LandEntity& farthestFrom(const LandEntity& there) {
    return *std::ranges::max(lands(), {}, [&](const Handle<LandEntity>& land) {
        return glm::distance(land->node().position(), there.node().position());
    });
}

/// At once, as the shop's developer hook puts it down. With gaps, every so many cells stay free.
void fillWithSeaGrass(const LandEntity& land, int gaps) {
    int index = 0;
    for (const Handle<OrnamentPosItem>& cell : land.MapEntity()->cells())
        if (cell->isFree() && (gaps == 0 || ++index % gaps != 0))
            ornaments().CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
}

/// Puts down one piece after another wherever it fits, each in the room nearest one corner of the map, as a player
/// who fills a land from one side does. What it puts down on a map with a deck is packed in turn.
void pack(const MapEntity& map, int id) {
    ornaments().CreateOrnamentEntity(id, OrnamentUserType::Sale);
    OrnamentEntity& probe = *ornaments().CurOranmentEntity();
    const Vec3 corner = map.node().position() + Vec3(-100, 0, -100);
    for (;;) {
        probe.releaseCells();
        const std::optional<OrnamentEntity::Room> room = probe.findRoom(map, corner);
        if (!room)
            break;
        ornaments().CreateOrnamentTest(id, *room->cell, OrnamentUserType::Sale);
        OrnamentEntity& placed = *ornaments().CurOrnamentEntityLst().back();
        placed.node().setRotation(angleAxis(room->turn, kUp) * probe.node().rotation());
        placed.settleOn(*room->cell->OrginParent(), true);
        placed.recordOrnaments();
    }
    ornaments().DestoryCurOrnamentEntity(false);
}

void packEveryLand(std::initializer_list<int> ids, const LandEntity* except = nullptr) {
    for (const int id : ids)
        for (const Handle<LandEntity>& land : lands())
            if (land.get() != except)
                pack(*land->MapEntity(), id);
}

void packTheDecks(std::initializer_list<int> ids) {
    std::vector<const MapEntity*> decks;
    for (const Handle<OrnamentEntity>& piece : ornaments().CurOrnamentEntityLst())
        if (piece->MapEntity())
            decks.push_back(piece->MapEntity());
    for (const int id : ids)
        for (const MapEntity* deck : decks)
            pack(*deck, id);
}

void furnish(Tank tank) {
    const LandEntity& start = whereOrnamentsStart();
    switch (tank) {
    case Tank::GrassWithGapsWherePreviewsStart:
    case Tank::GrassWithGapsFarthest: {
        const LandEntity& gapped = tank == Tank::GrassWithGapsFarthest ? farthestFrom(start) : start;
        for (const Handle<LandEntity>& land : lands())
            fillWithSeaGrass(*land, land.get() == &gapped ? kEveryThirdCell : 0);
        break;
    }
    case Tank::FullOfGrass:
        for (const Handle<LandEntity>& land : lands())
            fillWithSeaGrass(*land, 0);
        break;
    case Tank::SevenAndFive: packEveryLand({kSevenCells, kFiveCells}); break;
    case Tank::SevenAndFiveWithGapsFarthest: {
        const LandEntity& gapped = farthestFrom(start);
        fillWithSeaGrass(gapped, kEveryThirdCell);
        packEveryLand({kSevenCells, kFiveCells}, &gapped);
        break;
    }
    case Tank::NineSevenAndFive: packEveryLand({kNineCells, kSevenCells, kFiveCells}); break;
    case Tank::TablesWithPackedDecks:
        packEveryLand({kSteppingStone});
        packTheDecks({kSevenCells, kFiveCells});
        packEveryLand({kSevenCells, kFiveCells});
        break;
    }
}

DriverOptions playingIn(const Path& folder) {
    DriverOptions options = FullTankGame::withoutGuide();
    options.game.platform.dataFolder = folder;
    return options;
}

const Path& copied(const Path& from, const Path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    return to;
}

/// Each piece bought takes longer the more the tank holds, and a fill takes seconds, so each kind of tank is furnished
/// once and saved.
const Path& savedTank(Tank tank) {
    static std::array<std::optional<TemporaryFolder>, kTanks> saves;
    std::optional<TemporaryFolder>& save = saves.at(static_cast<std::size_t>(tank));
    if (save)
        return save->path();
    Driver driver(playingIn(save.emplace().path()));
    giveEveryLand(driver);
    furnish(tank);
    driver.quit();
    return save->path();
}

/// A game on a copy of a saved tank.
struct SavedTank {
    TemporaryFolder data;
    Driver game;

    explicit SavedTank(Tank tank) : game(playingIn(copied(savedTank(tank), data.path()))) { enterTank(game); }

    /// Back as it was saved, without what has moved since.
    void reload() {
        game.crash();
        enterTank(game);
    }
};

void countTheTank(benchmark::State& state) {
    state.counters["lands"] = static_cast<double>(lands().size());
    state.counters["ornaments"] = static_cast<double>(ornaments().CurOrnamentEntityLst().size());
    double freeCells = 0;
    for (const Handle<LandEntity>& land : lands())
        freeCells += static_cast<double>(
            std::ranges::count_if(land->MapEntity()->cells(), [](const auto& cell) { return cell->isFree(); }));
    state.counters["freeCells"] = freeCells;
}

Tank tankOf(const benchmark::State& state) {
    return static_cast<Tank>(state.range(0));
}

/// Opens the editor on a preview from the catalogue, and tells how often it fits nowhere and Make room is offered.
void openEditor(benchmark::State& state, int id) {
    SavedTank tank(tankOf(state));
    countTheTank(state);
    double fitsNowhere = 0;
    double canMakeRoom = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const bool opened = ornaments().CreateOrnamentEntity(id, OrnamentUserType::Sale);
        state.PauseTiming();
        if (!opened) {
            state.SkipWithError("the editor did not open");
            break;
        }
        const auto& noRoom = ornaments().previewNoRoom();
        fitsNowhere += noRoom ? 1 : 0;
        canMakeRoom += noRoom && noRoom->canBeMade ? 1 : 0;
        ornaments().DestoryCurOrnamentEntity(false);
        tank.game.runFrames(1);
        state.ResumeTiming();
    }
    state.counters["fitsNowhere"] = {fitsNowhere, benchmark::Counter::kAvgIterations};
    state.counters["canMakeRoom"] = {canMakeRoom, benchmark::Counter::kAvgIterations};
}

void everyTank(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("tank")->DenseRange(0, kTanks - 1)->Unit(benchmark::kMillisecond);
}

// The tanks are numbered as Tank lists them: the sea grass first, then the large pieces.

/// In each tank a sea grass fits: what opening the editor costs wherever it fits, beside which the rest are measured.
void openEditorWhereItFits(benchmark::State& state) {
    openEditor(state, kSeaGrass);
}
BENCHMARK(openEditorWhereItFits)->Apply(everyTank)->Iterations(20);

/// The stone table fits nowhere: the editor plans whether Make room can free a spot, over every land.
void openEditorWhereItFitsNowhere(benchmark::State& state) {
    openEditor(state, kStoneTable);
}
BENCHMARK(openEditorWhereItFitsNowhere)->Apply(everyTank)->Iterations(20);

/// Each press on the tank as it was saved, since the moves stay made.
void pressMakeRoom(benchmark::State& state) {
    SavedTank tank(tankOf(state));
    countTheTank(state);
    double madeRoom = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        tank.reload();
        ornaments().CreateOrnamentEntity(kStoneTable, OrnamentUserType::Sale);
        state.ResumeTiming();
        madeRoom += ornaments().makeRoom() ? 1 : 0;
    }
    state.counters["madeRoom"] = {madeRoom, benchmark::Counter::kAvgIterations};
}
BENCHMARK(pressMakeRoom)->Apply(everyTank)->Iterations(10);

} // namespace
} // namespace tess
