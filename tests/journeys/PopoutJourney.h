#pragma once

#include "economy/AllDataMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "journeys/Journey.h"

#include <nlohmann/json.hpp>

namespace tess {

/// A game at its main screen, past the greetings, for the popouts and small panels that open from there.
class PopoutJourney : public Journey {
public:
    explicit PopoutJourney(const std::string& profile = "desktop") : Journey("--no-guide --profile " + profile) {
        play("enter");
        D_DataPointCtrl::getInst().sender = [heard = reports](const std::string& name) { heard->push_back(name); };
    }

    static AllDataMgr& player() { return AllDataMgr::getInst(); }
    static BigInt coins() { return player().curUserEarning; }

    /// Taps a button of the main screen's tray, unfolding that if need be.
    void openFromTray(std::string_view button) {
        const std::string tap = fmt::format("tap MainScenePanel/bg/Left/LeftGroup/{}", button);
        if (!refusal(tap).empty())
            play("tap MainScenePanel/bg/Left/LeftGroup/Btn_LeftToggle \n wait 1 \n" + tap);
        play("wait 1.3");
    }

    /// Ends at the starter gift, which follows the box.
    void acceptBox() {
        openFromTray("Btn_Setting");
        play(R"(tap SettingPanel/Btn_TreasureBox
                wait 0.6
                tidy
                tap MS_TreasureBoxPopout/bg/Btn_Click
                until MS_GiftNovicePopout
                wait 0.6
                tidy)");
    }

    void acceptBoxAlone() {
        acceptBox();
        play("tap MS_GiftNovicePopout/bg/Btn_Close");
    }

    /// The analytics events since this was last asked, up to the first restart.
    std::vector<std::string> takeReports() { return std::exchange(*reports, {}); }

private:
    Shared<std::vector<std::string>> reports = std::make_shared<std::vector<std::string>>();
};

} // namespace tess
