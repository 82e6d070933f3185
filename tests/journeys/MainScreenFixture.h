#pragma once

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "journeys/Journey.h"

namespace tess {

/// A new game without the tutorial, on its main screen. Paths are below that screen's "bg".
class MainScreenFixture : public testing::Test {
protected:
    MainScreenFixture() { arrive(); }

    /// Call it again after a restart.
    void arrive() {
        journey.play("enter");
        D_DataPointCtrl::getInst().sender = [this](const std::string& name) { analytics.push_back(name); };
    }

    static AllDataMgr& data() { return AllDataMgr::getInst(); }
    static BigInt coins() { return data().curUserEarning; }
    static std::string money(const BigInt& amount) { return BigUnit::getUnitMorePointString(amount); }

    void tap(const std::string& path) { journey.play("tap MainScenePanel/bg/" + path); }
    void tapWater() { journey.play("tap 640 130"); }
    std::string text(const std::string& path) { return journey.play("text MainScenePanel/bg/" + path)["value"]; }
    bool isShown(const std::string& path) { return journey.refusal("shown MainScenePanel/bg/" + path).empty(); }

    /// Moves the clock on, and lets the one-second tick see it.
    void skip(std::int64_t seconds) { journey.play(fmt::format("clock {} \n wait 1.1", seconds)); }

    std::vector<std::string> analytics;
    Journey journey;
};

} // namespace tess
