/*
 * Connects the buttons of an ad demo to AdManager. At start it prepares the resources and the
 * language, then binds one button to the general showAd, one to loadUnion, and those of a table to
 * showAdRanking with their own play type and service.
 */
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIBase.h"
#include "services/ads/AdManager.h"

namespace tess {
namespace {

struct RankingButton {
    std::string_view name;
    AdPlayType playType;
    AdType service;
    std::string_view logLine;
};

// Rows without a fourth value have an empty logLine, and a click on them logs nothing here.
constexpr RankingButton kRankingButtons[] = {
    {"rewardBtn_ads", AdPlayType::Reward, AdType::VantorAdsSdk, "rewardBtn_ads OnClick"},
    {"insertBtn_ads", AdPlayType::Insert, AdType::VantorAdsSdk, "PlayAdDemo init insertBtn"},
    {"rewardBtn_admob", AdPlayType::Reward, AdType::GoogleAdSdk},
    {"insertBtn_admob", AdPlayType::Insert, AdType::GoogleAdSdk},
    {"rewardBtn_union", AdPlayType::Reward, AdType::UnionAdSdk, "rewardBtn_union OnClick"},
    {"insertBtn_union", AdPlayType::Insert, AdType::UnionAdSdk},
    {"rewardBtn_gdt", AdPlayType::Reward, AdType::GDTAdSdk},
};

/// A button for each way of asking the ad manager for an ad.
struct PlayAdDemo : UIBase {
    void start() override {
        // The ad's card has captions.
        if (ResourcesMgr::getInst().Init())
            LanguageMgr::getInst().Init();

        bindSilentButton("rewardRankingBtn",
                         [] { AdManager::Instance().showAd(AdPlayType::Reward, [](AdResultType) {}, {}); });
        bindSilentButton("loadUionBtn", [] { AdManager::Instance().loadUnion(); });
        // The handler keeps a reference to its table row, which is static and so outlives the
        // button.
        for (const RankingButton& button : kRankingButtons)
            bindSilentButton(button.name, [&button] {
                AdManager::Instance().showAdRanking(button.playType, button.service);
                if (!button.logLine.empty())
                    log::info("{}", button.logLine);
            });
        // Logged once at start, whether or not a button is pressed.
        for (const char* line : {"PlayAdDemo init AddButtonAction_VantorAds", "rewardBtn_admob OnClick",
                                 "AddButtonAction_Union", "AddButtonAction_GDT"})
            log::info("{}", line);
    }
};

} // namespace

TESS_COMPONENT(PlayAdDemo);

} // namespace tess
