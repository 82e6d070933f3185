/*
 * Times encoding and writing a large save, and reading, decoding and checking one. lateGame builds
 * the archive from the game's configuration asset: the sale lists come straight from it, and own
 * makes the player's records out of the same rows. Each benchmark works on one file in a temporary
 * folder of its own.
 */
#include "config/GameExcelCfg.h"
#include "economy/save/Archive.h"
#include "economy/save/ArchiveCheck.h"
#include "economy/save/ArchiveCodec.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

constexpr int kCatalogueOrnaments = 200;
constexpr int kFish = 100;
constexpr const char* kPose = "(-12.57000,-6.36000,17.19000)";

/// A record for each row, holding it in the given member.
template <class Owned, class Row>
SharedList<Owned> own(const SharedList<Row>& rows, Shared<Row> Owned::*member, std::size_t count = 0) {
    SharedList<Owned> records;
    // count is a minimum, so no row is left out: 0 gives one record for each row, while 100 over
    // 40 rows gives 100, and record 40 starts again at row 0.
    for (std::size_t index = 0; index < std::max(count, rows.size()); ++index)
        (*records.emplace_back(std::make_shared<Owned>())).*member = rows[index % rows.size()]->getCopyInfo();
    return records;
}

/// A game with every slot of every island, and 200 ornaments of the catalogue.
Archive lateGame() {
    const GameExcelCfg config =
        GameExcelCfg::fromJson(Files().read(findAssetFolder() / GameExcelCfg::kAssetFile).value());
    Archive archive;
    archive.loginNum = 2;
    archive.curSaleFishInfoLst = config.getFishInfoLst();
    archive.curSaleLandInfoLst = config.getLandInfoLst();
    archive.curSaleOrnamentInfoLst = config.getOrnamentInfoLst();
    archive.curUserFishInfoLst = own(config.getFishInfoLst(), &UserFishInfo::curFishInfo, kFish);
    archive.curUserLandInfoLst = own(config.getLandInfoLst(), &UserLandInfo::curLandInfo);
    archive.curUSerSkillInfoLst = own(config.getSkillInfoLst(), &UserSkillInfo::curSkillInfo);
    archive.curUserProsperityInfoLst = own(config.getProsperityInfoLst(), &UserProsperityInfo::curProsperityInfo);
    archive.curUserOrnamentGroupInfoLst =
        own(config.getOrnamentGroupInfoLst(), &UserOrnamentGroupInfo::curOrnamentGroupInfo);
    archive.curPackageUserOrnamentInfoLst = own(config.getOrnamentInfoLst(), &UserOrnamentInfo::curOrnamentInfo);
    archive.curUserOrnamentInfoLst =
        own(config.getOrnamentInfoLst(), &UserOrnamentInfo::curOrnamentInfo, kCatalogueOrnaments);
    // The three fields get the same text, so that these ornaments add their pose strings to the
    // encoded size.
    for (const Shared<UserOrnamentInfo>& ornament : archive.curUserOrnamentInfoLst)
        ornament->localPosition = ornament->localEurAngle = ornament->lossySacle = kPose;
    return archive;
}

void saveWithoutSync(benchmark::State& state) {
    const Archive archive = lateGame();
    const TemporaryFolder folder;
    Files files;
    // The archive is built once before the loop, but encoded in each round, so the time covers
    // both the encoding and the write.
    while (state.KeepRunning())
        files.write(folder.path() / "AAAA", encodeArchive(archive));
    state.counters["bytes"] = static_cast<double>(encodeArchive(archive).size());
}
BENCHMARK(saveWithoutSync)->Unit(benchmark::kMillisecond);

void loadAndCheck(benchmark::State& state) {
    const TemporaryFolder folder;
    Files files;
    // Written before the loop, so that only reading, decoding and checking are timed.
    files.write(folder.path() / "AAAA", encodeArchive(lateGame()));
    // The result is otherwise unused, and the compiler could drop work done only for it.
    while (state.KeepRunning())
        benchmark::DoNotOptimize(findMissingRecord(*decodeArchive(files.read(folder.path() / "AAAA").value())));
}
BENCHMARK(loadAndCheck)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
