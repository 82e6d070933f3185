/*
 * Builds the snapshot of the player that goes with an analytics event and writes it as JSON text.
 * ofPlayer reads the player data and the three catalogue controllers at the moment of the call,
 * and toJson formats that copy, so the text shows the state at the snapshot. The jsonOf overloads
 * each return a complete JSON token, with quotes where it needs them.
 */
#include "services/analytics/EventSubKV.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "platform/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace tess {
namespace {

/// The server reads numbers as doubles, so one that a double cannot hold goes as a text.
std::string jsonOf(std::int64_t number) {
    // INT64_MAX rounds up to 2^63 as a double, and casting that back would be undefined, so the
    // range test must come before the cast. The round trip then shows a loss: 9007199254740993
    // comes back as 9007199254740992 and is sent in quotes.
    constexpr double kPastInt64 = 0x1p63;
    const auto asDouble = static_cast<double>(number);
    const bool isExact = asDouble < kPastInt64 && static_cast<std::int64_t>(asDouble) == number;
    return isExact ? fmt::to_string(number) : fmt::format("\"{}\"", number);
}

// JSON has no token for infinity or NaN, so both go as null.
std::string jsonOf(float number) {
    return std::isfinite(number) ? fmt::to_string(number) : "null";
}

std::string jsonOf(const std::string& text) {
    return nlohmann::json(text).dump();
}

} // namespace

EventSubKV EventSubKV::ofPlayer() {
    const AllDataMgr& player = AllDataMgr::getInst();
    D_LandDataCtrl& lands = D_LandDataCtrl::getInst();
    D_OrnamentDataCtrl& ornaments = D_OrnamentDataCtrl::getInst();
    D_FishDataCtrl& fish = D_FishDataCtrl::getInst();
    return {
        .Qua = player.curUserWaterInfo->waterLv,
        .Prs = player.CurUserProsperity(),
        .Dia = player.curUserDiamond,
        .Coin = BigUnit::getUnitMorePointString(player.curUserEarning),
        .Money = player.curUserChargeValue,
        .Tap = BigUnit::getUnitMorePointString(player.CurUserClickEarning()),
        .Udeco = lands.getUndecoLandCount2() + ornaments.getUndecoOrnamentCount2(),
        .Ufish = fish.getUnFishCount2(),
        .Odeco = lands.getUserHaveFishCount() + ornaments.getUserHaveFishCount(),
        .Ofish = fish.getUserHaveFishCount(),
        .Ndeco = static_cast<int>(player.curUserOrnamentInfoLst.size()),
        .Nfish = static_cast<int>(player.curUserFishInfoLst.size()),
        .TapClick = player.curUserWaterInfo->onlineClickCount,
        .Lang = platform().device().language.starts_with("Chinese") ? "cn" : "en",
    };
}

std::string EventSubKV::toJson() const {
    // Doubled braces are literal ones to fmt. The plain int members need no jsonOf, as a double
    // holds them exactly.
    return fmt::format(R"({{"Qua":{},"Prs":{},"Dia":{},"Coin":{},"Money":{},"Tap":{},"Udeco":{},"Ufish":{},"Odeco":{},)"
                       R"("Ofish":{},"Ndeco":{},"Nfish":{},"TapClick":{},"Lang":{},)"
                       R"("CreateDate":null,"LoginDate":null,"LastLoginDate":null}})",
                       Qua, jsonOf(Prs), Dia, jsonOf(Coin), jsonOf(Money), jsonOf(Tap), Udeco, Ufish, Odeco, Ofish,
                       Ndeco, Nfish, jsonOf(TapClick), jsonOf(Lang));
}

} // namespace tess
