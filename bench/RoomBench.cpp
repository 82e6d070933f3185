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

namespace tess {
namespace {

constexpr int kSeaGrass = 11001;
/// From the catalogue, and too large for any gap between single cells of sea grass.
constexpr int kStoneTable = 21008;
constexpr int kEveryThirdCell = 3;

FT_OrnamentController& ornaments() {
    return FishTankMgr::getInst().OrnamentController();
}

const std::vector<Handle<LandEntity>>& lands() {
    return FishTankMgr::getInst().LandController().CurLandEntityLst();
}

/// Which land has gaps, if any.
enum class Gaps { None, WherePreviewsStart, FarthestFromThere };

/// The land that a preview starts on in the empty tank, or the one farthest from it.
const LandEntity* landWithGaps(Gaps gaps) {
    if (gaps == Gaps::None)
        return nullptr;
    ornaments().CreateOrnamentEntity(kStoneTable, OrnamentUserType::Sale);
    const EntityBase* start = ornaments().CurOranmentEntity()->GetOrnamentPosItem()->OrginParent().get();
    ornaments().DestoryCurOrnamentEntity(false);
    const Handle<LandEntity>& there = *std::ranges::find(lands(), start, &Handle<LandEntity>::get);
    if (gaps == Gaps::WherePreviewsStart)
        return there.get();
    return std::ranges::max(lands(), {},
                            [&](const Handle<LandEntity>& land) {
                                return glm::distance(land->node().position(), there->node().position());
                            })
        .get();
}

/// At once, as the shop's developer hook puts it down. With gaps, every so many cells stay free.
void fillWithSeaGrass(const LandEntity& land, int gaps) {
    int index = 0;
    for (const Handle<OrnamentPosItem>& cell : land.MapEntity()->cells())
        if (cell->isFree() && (gaps == 0 || ++index % gaps != 0))
            ornaments().CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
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

/// Every land there is, covered in sea grass. Each sea grass bought takes longer the more the tank holds, and the fill
/// takes seconds, so each kind of tank is filled once and saved. A tank without gaps is one with gaps, filled in.
const Path& savedTank(Gaps gaps) {
    static std::array<std::optional<TemporaryFolder>, 3> saves;
    std::optional<TemporaryFolder>& save = saves.at(static_cast<std::size_t>(gaps));
    if (save)
        return save->path();
    const Path& folder = save.emplace().path();
    Driver driver(playingIn(gaps == Gaps::None ? copied(savedTank(Gaps::WherePreviewsStart), folder) : folder));
    const LandEntity* gapped = nullptr;
    if (gaps == Gaps::None) {
        enterTank(driver);
    } else {
        giveEveryLand(driver);
        gapped = landWithGaps(gaps);
    }
    for (const Handle<LandEntity>& land : lands())
        fillWithSeaGrass(*land, land.get() == gapped ? kEveryThirdCell : 0);
    driver.quit();
    return folder;
}

/// A game on a copy of a saved tank.
struct GrassTank {
    TemporaryFolder data;
    Driver game;

    explicit GrassTank(Gaps gaps) : game(playingIn(copied(savedTank(gaps), data.path()))) { enterTank(game); }

    /// Back as it was saved, without what has moved since.
    void reload() {
        game.crash();
        enterTank(game);
    }
};

void countTheTank(benchmark::State& state) {
    state.counters["lands"] = static_cast<double>(lands().size());
    state.counters["ornaments"] = static_cast<double>(ornaments().CurOrnamentEntityLst().size());
}

/// Opens the editor on a preview from the catalogue, and tells how often it fits nowhere and Make room is offered.
void openEditor(benchmark::State& state, Gaps gaps, int id) {
    GrassTank tank(gaps);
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

// The lands have gaps that a sea grass fits in, and nothing larger. The argument is whether they are on the land
// farthest from where previews start, rather than on that one.

Gaps gapsOf(const benchmark::State& state) {
    return state.range(0) != 0 ? Gaps::FarthestFromThere : Gaps::WherePreviewsStart;
}

/// The same tank as the table's, where a sea grass fits.
void openEditorWhereItFits(benchmark::State& state) {
    openEditor(state, Gaps::WherePreviewsStart, kSeaGrass);
}
BENCHMARK(openEditorWhereItFits)->Iterations(20)->Unit(benchmark::kMillisecond);

void openEditorWhereItFitsNowhere(benchmark::State& state) {
    openEditor(state, gapsOf(state), kStoneTable);
}
BENCHMARK(openEditorWhereItFitsNowhere)
    ->ArgName("far")
    ->DenseRange(0, 1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

/// Where nothing can be freed, and the planner tries everything before it says so.
void openEditorWhereNoRoomCanBeMade(benchmark::State& state) {
    openEditor(state, Gaps::None, kStoneTable);
}
BENCHMARK(openEditorWhereNoRoomCanBeMade)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Each press on the tank as it was saved, since the moves stay made.
void pressMakeRoom(benchmark::State& state) {
    GrassTank tank(gapsOf(state));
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
BENCHMARK(pressMakeRoom)->ArgName("far")->DenseRange(0, 1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
