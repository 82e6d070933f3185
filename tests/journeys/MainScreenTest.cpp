/*
 * Plays the main screen through scripted taps, waits and clock jumps, then compares what its
 * widgets show with what the game data holds. Tests often write to that data directly, and then
 * raise an event, wait or reopen the screen so that the widgets catch up before they are read.
 * MainScreen joins the shared fixture with replaceable tutorial and hint objects, which a test
 * plugs in when it needs to steer them. The free functions at the top pick button names out of
 * tutorial lines, for the test that compares those lines with the buttons' own texts.
 */
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "framework/GameMgr.h"
#include "framework/events/EventConst.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/HintFingers.h"
#include "framework/seams/Tutorial.h"
#include "framework/utils/GameDataUtils.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/GuideTargets.h"
#include "journeys/MainScreenFixture.h"
#include "play/Pointer.h"
#include "play/WidgetPath.h"
#include "screens/main/MainScene.h"
#include "screens/main/MainScenePanel.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace tess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kX1 = "Bottom/Btns/Btn_LevelUpX1";
const std::string kX10 = "Bottom/Btns/Btn_LevelUpX10";
const std::string kX100 = "Bottom/Btns/Btn_LevelUpX100";
const std::string kChest = "Bottom/ClickEarning/Reward/Btn_RewardIcon";
const std::string kToggle = "Left/LeftGroup/Btn_LeftToggle";
const std::string kFeed = "Left/LeftGroup/Btn_Activity";

/// Latin letters in lower case; other letters as they are.
std::string lowered(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which the
    // bytes of UTF-8 letters are where char is signed. In the "C" locale it leaves bytes above 127
    // alone, so Chinese text passes through unchanged.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// The names in a Chinese line that it asks the player to press: 点“name” or 点击“name”.
std::vector<std::string> pressesAskedFor(std::string_view line) {
    // Positions are byte offsets, and each of these quotes takes three bytes. In 点“A” the opening
    // quote is at 3 and the closing one at 7, so the name starts at 6 and is 7 - 3 - 3 = 1 byte
    // long.
    constexpr std::string_view kOpen = "“";
    constexpr std::string_view kClose = "”";
    std::vector<std::string> names;
    for (std::size_t at = line.find(kOpen); at != std::string_view::npos; at = line.find(kOpen, at + 1)) {
        const std::string_view before = line.substr(0, at);
        const std::size_t end = line.find(kClose, at);
        // Both endings are needed, since 点击 does not end with 点. Quotes after other words are
        // skipped, and so is a quote that is not closed, for which end is npos and no length could
        // be worked out.
        if ((before.ends_with("点") || before.ends_with("点击")) && end != std::string_view::npos)
            names.emplace_back(line.substr(at + kOpen.size(), end - at - kOpen.size()));
    }
    return names;
}

/// Whether an English line says "Tap Name", with the name whole and in its own case.
bool asksToTap(std::string_view line, std::string_view name) {
    // With the name "Fish", the line "Tap Fishes, then Tap Fish." first matches at 0, where an "e"
    // follows and the search goes on. The second match is followed by a full stop and counts.
    const std::string phrase = fmt::format("Tap {}", name);
    for (std::size_t at = line.find(phrase); at != std::string_view::npos; at = line.find(phrase, at + 1))
        if (const std::size_t end = at + phrase.size();
            end == line.size() || !std::isalnum(static_cast<unsigned char>(line[end])))
            return true;
    return false;
}

// Answers from a set that the test fills, and notes which lessons were asked for instead of
// running them. Opening a lesson does not complete it, so a test that wants to go on must insert
// its id itself.
struct ScriptedTutorial : ITutorial {
    bool IsCompleteGuide(int id) const override { return complete.contains(id); }
    void OpenGuide(int id, float /*delayTime*/) override { opened.push_back(id); }

    std::set<int> complete;
    std::vector<int> opened;
};

// Holds at most one hint at a time. The test sets it, and the game clears it through closeFinger
// when the hint is followed.
struct OneHint : IHintFingers {
    Click_FingerType CurFingerType() const override { return shown; }
    bool closeFinger(Click_FingerType kind) override {
        // The exchange runs only if the kind matches, so closing another kind leaves the hint as
        // it is and returns false.
        return kind == shown && std::exchange(shown, Click_FingerType::None) == kind;
    }

    Click_FingerType shown = Click_FingerType::None;
};

// A base class rather than members of MainScreen, because a class's own members are destroyed
// before its bases, and the Journey lives in the other base.
struct StandIns {
    ScriptedTutorial guide;
    OneHint hints;
};

// The stand-ins come first, so that they outlive the game.
class MainScreen : protected StandIns, public MainScreenFixture {
protected:
    // Looked up afresh at each call, so it stays right after reopen(). The result is dereferenced
    // unchecked, so the view has to exist.
    static MainScenePanel& panel() { return *UIViewMgr::getInst().getView<MainScenePanel>(ViewName::MainScenePanel); }
    static D_WaterDataCtrl& water() { return D_WaterDataCtrl::getInst(); }

    // For state that the text and shown commands do not give, such as interactable, fillAmount or
    // the sprite. The path starts below "bg", as it does for tap() and text().
    template <class T>
    static T& widget(const std::string& path) {
        return panel().node().child<T>("bg/" + path);
    }

    // Makes the panel start over from the present state, for instance after a test has changed
    // which lessons are complete.
    static void reopen() {
        MainScene::close(false);
        MainScene::open(false);
    }

    // The click handler takes the number of levels to add, not the level to reach, hence the
    // difference: from 1 to 100 it gets 99. The Advance gift is marked as bought first, so a test
    // about that gift's offer must raise the level without this helper.
    void setWaterLevel(int level) {
        data().curUserGiftInfoDic.at(GiftType::Advance)->isBuy = true;
        water().onUpgradeWaterLvClick(level - water().CurWaterLv());
    }
};

TEST_F(MainScreen, OnlyATapOnTheWaterEarnsAndFloatsItsAmount) {
    const BigInt before = coins();
    tapWater();
    // These two presses fall between the two taps on the water, so four presses must earn for two.
    for (const char* counter : {"Up/Earning", "Up/Diamond"})
        tap(counter);
    tapWater();
    EXPECT_EQ(coins(), before + 2 * data().CurUserClickEarning());
    EXPECT_EQ(text("Up/Earning/Text"), money(coins()));
    // Index [1] is the second widget of that name, here the amount floated by the second tap. It
    // has to be read before the wait below, after which the amounts are gone.
    EXPECT_EQ(text("Click_Effect[1]/Text"), money(data().CurUserClickEarning()));
    EXPECT_EQ(water().onlineClickCount(), 2);
    journey.play("wait 0.8");
    EXPECT_FALSE(isShown("Click_Effect"));

    // None of the next three presses may earn: the one on the tray's toggle, the one on the
    // dialog's Yes, and the one on the water once the event has switched earning by taps off.
    const BigInt earned = coins();
    tap(kToggle);
    UIViewMgr::getInst().openCheckTipsView({"Sure?", [] {}, [] {}});
    journey.play("wait 0.5 \n tap CheckTipsView/bg/Btn_Yes");
    EventManager::getInst().TriggerEvent(EventConst::onMainScenePanelActiveClickEarningEvent, false);
    tapWater();
    EXPECT_EQ(coins(), earned);
}

TEST_F(MainScreen, EveryDrawnPartOfACounterABuffAGiftOrTheProsperityTakesThePress) {
    journey.play("furnish 1 0 1 \n enter"); // An island whose decorations earn, so that the per-second pill shows.
    AllRewardMgr::getInst().onUseKnapsackEvent(1001, 1, ShowUseKanpsackType::None);
    data().curUserGiftInfoDic.at(GiftType::Novice)->endLimitedTime = GameDataUtils::getCurDayTotalSeconds() + 7200;
    // The clock does not move here, but skip() also waits 1.1 seconds, so the one-second tick sees
    // the new end time of the gift before its button is pressed.
    skip(0);

    struct Press {
        const char* part;
        glm::vec2 point; // From the top left, at 1280 x 720.
    };
    const Press kPresses[]{
        {"Up/Earning/Image", {21, 43}}, // The coin, left of its pill
        {"Up/Earning/Image", {45, 19}}, // and above it.
        {"Up/Earning/Pill", {238, 42}},
        {"Up/Earning/PerSecond", {150, 90}},
        {"Up/Diamond/Image", {268, 43}}, // The diamond, left of its pill
        {"Up/Diamond/Image", {292, 19}}, // and above it.
        {"Up/Diamond", {420, 42}},
        {"Up/Buff/Parent/go_BuffItem/Icon", {469, 24}}, // Above the row.
        {"Up/Buff/Parent/go_BuffItem", {550, 42}},
        {"Left/LeftGroup/Btn_GiftNovice/Plate", {140, 186}}, // Below the button; it opens the offer.
        {"Up/Prosperity/Btn_Prosperity", {915, 40}},         // The stage's icon, left of the bar,
        {"Up/Prosperity/Btn_Prosperity", {1091, 82}},        // and the name below it.
    };
    for (const auto& [part, point] : kPresses) {
        SCOPED_TRACE(fmt::format("{} at {} {}", part, point.x, point.y));
        // The ray takes the flipped point, while the tap command below takes it as the table has
        // it. The ray shows which widget is hit, the tap that the water does not get the press as
        // well.
        const Node* hit = uiSystem().raycast(flipped(point));
        EXPECT_EQ(hit ? pathOf(*hit) : "", std::string("MainScenePanel/bg/") + part);
        // Taps are counted rather than coins, because the decorations of this island earn coins by
        // themselves meanwhile.
        const int taps = water().onlineClickCount();
        journey.play(fmt::format("tap {} {}", point.x, point.y));
        EXPECT_EQ(water().onlineClickCount(), taps);
        // A press may have opened something, such as the gift's offer, which would cover the next
        // point.
        journey.play("home");
    }
}

TEST_F(MainScreen, TheMonthCardTapsUnseen) {
    data().startReleaseMonthCard();
    data().onClickEarningUpdate();
    UserMonthCardInfo& card = *data().curUserMonthCardInfo;
    card.autoClickDurationTime = 1;
    // The fraction is dropped at each round: 2.2 seconds hold two rounds of one second, with 3
    // taps each, so 6. Rounding up would give 8, and carrying the fraction over would give 7.
    card.autoClickCount = 3.9F;
    const BigInt before = coins();
    journey.play("wait 2.2");
    EXPECT_EQ(coins(), before + 6 * data().CurUserClickEarning());
    EXPECT_EQ(water().onlineClickCount(), 0);
}

TEST_F(MainScreen, EachButtonBuysItsLevelsAtThePriceAndGainThatItShows) {
    data().ConsumeEarning(coins());
    EXPECT_FALSE(widget<Button>(kX1).interactable());
    EXPECT_FALSE(isShown(kX10));
    // A new game is at level 1 already, so this asks for zero more levels and marks the Advance
    // gift as bought. The purchases below then take the level to 2, 12 and 112.
    setWaterLevel(1);

    for (const auto& [button, levels] : {std::pair{kX1, 1}, {kX10, 10}, {kX100, 100}}) {
        const BigInt price = water().getUpgradeLevelPriceXn(levels);
        const BigInt perTap = data().CurUserClickEarning();
        const int level = water().CurWaterLv();
        // The purse was empty, so it now holds exactly the price. Ending at 0 shows that the
        // button took what it displayed.
        data().AddEarning(price);
        EXPECT_EQ(text(button + "/Txt_upgradX" + std::to_string(levels)), money(price));
        // Read before the tap, since the purchase changes the level and with it the gain that the
        // button shows for the next one.
        const std::string gain = text(button + "/Txt_AddEarning");
        tap(button);
        journey.play("wait 0.8");
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(gain, "+" + money(data().CurUserClickEarning() - perTap));
        EXPECT_EQ(text("Bottom/WaterLv/Text"), std::to_string(level + levels));
        EXPECT_FLOAT_EQ(widget<Image>("Bottom/ClickEarning/Reward/RewardForward").fillAmount(),
                        water().CurRewardFillValue());
    }
}

TEST_F(MainScreen, TheLargerButtonsStayOutUntilAWhileAfterTheLastRaise) {
    journey.play("coins 100000");
    tap(kX1);
    journey.play("wait 3.2");
    tap(kX1); // While they slide back.
    // By now about 6 seconds have passed since the first raise but only 2.8 since the second, so
    // the X10 button can be pressed only if the second raise brought the buttons back and
    // restarted their time.
    journey.play("wait 2.8");
    tap(kX10);
    journey.play("wait 3.6");
    // One level to start with, then 1 + 1 + 10 from the three presses. A press that missed its
    // button would show here.
    EXPECT_EQ(water().CurWaterLv(), 13);
    EXPECT_FALSE(isShown(kX10));
}

TEST_F(MainScreen, EachWaitingRewardDoublesTheTap) {
    EXPECT_FALSE(widget<Button>(kChest).interactable());
    setWaterLevel(100);
    // With a single reward the loop would run once and could not show that the doubling builds on
    // itself.
    ASSERT_GT(water().RewardStack().size(), 1U);
    // Ends because each press takes a reward off the stack. The amount per tap is read anew each
    // round, so two rewards make it four times the first amount, and three make it eight times.
    while (!water().RewardStack().empty()) {
        const BigInt perTap = data().CurUserClickEarning();
        tap(kChest);
        EXPECT_EQ(text("Bottom/ClickEarning/Click/Txt_ClickEarning"), money(perTap * 2));
    }
    EXPECT_FALSE(widget<Button>(kChest).interactable());
    EXPECT_THAT(analytics, Contains("Chest__Doubleprofits_cilck"));
}

TEST_F(MainScreen, AtTheTopLevelNothingIsLeftToBuy) {
    setWaterLevel(1995);
    // The X100 price at level 1995 has to cover both purchases below. The first one, of a single
    // level, also brings the X100 button out.
    data().AddEarning(water().CurUpgradeLevelPriceX100());
    tap(kX1);
    journey.play("wait 0.6");
    // At 1996 only 4 levels are left, fewer than the button's hundred. Its gain must not turn
    // negative, and the press below must stop at 2000 rather than reach 2096.
    EXPECT_THAT(text(kX100 + "/Txt_AddEarning"), testing::Not(StartsWith("+-")));
    tap(kX100);
    EXPECT_EQ(water().CurWaterLv(), 2000);
    for (const auto& [button, price] : {std::pair{kX1, "X1"}, {kX10, "X10"}, {kX100, "X100"}}) {
        EXPECT_EQ(text(button + "/Txt_upgrad" + price), "Max");
        EXPECT_FALSE(widget<Button>(button).interactable());
        EXPECT_FALSE(isShown(button + "/Txt_AddEarning"));
    }
    journey.play("tidy");
}

TEST_F(MainScreen, ItGrowsWithTheTutorialAndStartsItsLessons) {
    plug<ITutorial>(guide);
    // Set before the reopening, because the panel decides what to show from the lessons that are
    // complete.
    guide.complete = {1210};
    reopen();
    EXPECT_TRUE(isShown("Up/Earning"));
    for (const char* hidden : {"Bottom", "Up/Prosperity", "Right/RightGroup/Btn_Fish", "Left/Btn_Shop"})
        EXPECT_FALSE(isShown(hidden)) << hidden;

    data().ConsumeEarning(coins());
    journey.play("coins 9");
    tapWater();
    EXPECT_THAT(guide.opened, ElementsAre());
    tapWater();
    // Done by hand, as ScriptedTutorial only records what is opened. The list of opened lessons is
    // not cleared in between, so the check further down covers the whole run, in order.
    guide.complete.insert({1300, 1610});
    tapWater();
    reopen();
    // Takes the level from 1 to 9, so that the press on the X1 button below reaches 10.
    water().onUpgradeWaterLvClick(8);
    journey.play("coins 100000");
    tap(kX1);
    EXPECT_THAT(guide.opened, ElementsAre(1300, 1400, 1650, 11100));

    // ElementsAre wants exactly these reports in this order, so the earlier ones have to go.
    analytics.clear();
    EventManager::getInst().TriggerEvent(EventConst::onMainScenePanelGuideShowUIEvent, 7);
    EXPECT_TRUE(isShown("Left/Btn_Shop") && isShown(kToggle));
    EXPECT_THAT(analytics, ElementsAre("Edit_icon_Appear", "Shop_Popup"));
}

// A screen's title carries the name of the button that opens it, in each language.
TEST_F(MainScreen, EveryButtonLeadsToItsScreenUnderItsNameAndIsReported) {
    struct Way {
        const char* button;
        const char* view;
        // True where the main screen stays active beneath the view, false where it is closed while
        // the view is open.
        bool coversMainScreen;
        const char* report;
        /// Below the view.
        const char* title;
    };
    // The first three buttons open the same view, so it is the title of the tab that tells them
    // apart. A null title means that the view has none to compare.
    constexpr Way kWays[]{
        {"Right/RightGroup/Btn_OrnamentGroup", "FunctionPanel", false, "Story_click",
         "bg/ScrollViews/Scrolls/Group/Txt_Title"},
        {"Right/RightGroup/Btn_Fish", "FunctionPanel", false, "ManageFishicon_Click",
         "bg/ScrollViews/Scrolls/Fish/Txt_Title"},
        {"Right/RightGroup/Btn_Ornament", "FunctionPanel", false, "ManageDecoraicon_Click",
         "bg/ScrollViews/Scrolls/Shop/Txt_Title"},
        {"Skill/SkillItem_etc", "MS_SkillPopout", true, "Skill_click", "bg/Txt_Title"},
        {"Left/Btn_Shop", "ShopPanel", false, "Shop_Cilck", "bg/Txt_Title"},
        {"Left/LeftGroup/Btn_Setting", "SettingPanel", true, "Main_Setting_Click", "bg/Img_Title/Text"},
        {"Left/LeftGroup/Btn_Knapsack", "KnapsackPanel", false, "Bag_Cilck", "bg/Txt_Title"},
        {"Left/LeftGroup/Btn_Picture", "PicturePanel", true, "Collecttion_Cilck", "bg/Txt_Title"},
        {"Left/LeftGroup/Btn_Task", "TaskPanel", true, "Task_Cilck", "bg/Txt_Title"},
        {"Left/Btn_Camera", "CameraPanel", false, "Camera_Click", nullptr},
        {"Left/Btn_Build", "EditorPanel", false, "MangeEditicon_Cilck", nullptr},
    };
    UIViewMgr& views = UIViewMgr::getInst();
    // Several of the buttons sit in the tray, which starts folded.
    tap(kToggle);
    for (const char* language : {"1", "0"}) {
        journey.play(std::string("language ") + language);
        for (const Way& way : kWays) {
            SCOPED_TRACE(fmt::format("{} in language {}", way.button, language));
            journey.play("wait 0.5");
            // Read before the press, because some of the views replace the main screen and its
            // texts with it.
            const std::string name = text(std::string(way.button) + "/Txt_Name");
            tap(way.button);
            journey.play(std::string("until ") + way.view);
            EXPECT_EQ(views.IsAcitveView(ViewName::MainScenePanel), way.coversMainScreen);
            EXPECT_THAT(analytics, Contains(way.report));
            if (way.title != nullptr) {
                journey.play("wait 1");
                const std::string title = journey.play(fmt::format("text {}/{}", way.view, way.title))["value"];
                EXPECT_THAT(lowered(title), HasSubstr(lowered(name)));
            }
            // Closes the view directly instead of through its own button, and opens the main
            // screen again, as half of the ways had closed it.
            views.CloseView(way.view);
            views.closeUIGaussianBlur();
            MainScene::open(false);
        }
    }
}

// Where the tutorial asks for a press, it calls the button by the name that the button shows, in each language.
TEST_F(MainScreen, TheTutorialCallsEachButtonItAsksForByTheNameOnIt) {
    struct Mention {
        int line;
        /// The button that opens the screen of the named one; null where that is this screen.
        const char* way;
        // A function rather than a node, since the button may not exist until the screen that
        // holds it is open. It is called after the way has been pressed.
        Node* (*named)();
    };
    constexpr auto kIslands = "Right/RightGroup/Btn_OrnamentGroup";
    constexpr int kBuildHint = 92007; // The island row's hint, which names the button beside it.
    constexpr Mention kMentions[]{
        {96004, nullptr, GuideTargets::waterLevelButton},
        {96005, nullptr, GuideTargets::islandsButton},
        {96008, kIslands, GuideTargets::dropDownButton},
        {kBuildHint, kIslands, GuideTargets::dropDownButton},
        {96016, kIslands, GuideTargets::fishTab},
        {96027, "Skill/SkillItem_etc", GuideTargets::skillLevelButton},
        {96035, nullptr, GuideTargets::catalogueButton},
    };
    const auto said = [](int id, int language) {
        // An id without a row gives an empty text, which asks for no press. That lets the list
        // below take in ids unchecked.
        const LanguageInfo* row = ResourcesMgr::getInst().GetLanguageData().getConfigByID(id);
        return row ? row->languageLst.at(language) : std::string();
    };

    // Gathers the texts that may ask for a press: the hint, which is not part of the guide, then
    // the guide's dialogs and the texts beside its pointer.
    std::vector<int> lines{kBuildHint};
    for (const GuideInfo& step : ResourcesMgr::getInst().guideData.rows())
        lines.push_back(step.languageDialogMsgId);
    for (const GuideScript& step : guideScripts())
        if (step.mouseTextId != 0)
            lines.push_back(step.mouseTextId);
    // Keeps the table complete: a Chinese line that asks for a press on a quoted name fails here
    // until it has a row in kMentions. The English lines are not searched, as they have no quotes
    // to find a name by.
    for (const int line : lines)
        if (!pressesAskedFor(said(line, LanguageMgr::kChinese)).empty()) {
            EXPECT_NE(std::ranges::find(kMentions, line, &Mention::line), std::end(kMentions))
                << "line " << line << " names a button that is not checked here";
        }

    data().curUSerSkillInfoLst.at(0)->isUnlock = true; // Its row has the button to upgrade it only then.
    for (const int language : {LanguageMgr::kChinese, LanguageMgr::kEnglish}) {
        journey.play(fmt::format("language {}", language));
        for (const Mention& mention : kMentions) {
            SCOPED_TRACE(fmt::format("line {} in language {}", mention.line, language));
            if (mention.way != nullptr) {
                tap(mention.way);
                journey.play("wait 1.2");
            }
            const Node* named = mention.named();
            // An assertion that ends the test, because the node is dereferenced next.
            ASSERT_NE(named, nullptr);
            const std::string name = journey.play("text " + pathOf(*named))["value"];
            const std::string line = said(mention.line, language);
            if (language == LanguageMgr::kChinese)
                EXPECT_THAT(pressesAskedFor(line), Contains(name)) << line;
            else
                EXPECT_TRUE(asksToTap(line, name)) << line << " does not say: Tap " << name;
            // The paths in the table start from the main screen, so the next mention needs it
            // back.
            journey.play("home\nwait 0.5");
        }
    }
}

TEST_F(MainScreen, TheTrayIsAsItWasLeftWhenItsScreensCloseAndOnePressFoldsIt) {
    struct Way {
        const char* button;
        const char* back;
    };
    constexpr Way kWays[]{
        {"Btn_Task", "TaskPanel/bg/Btn_Close"},
        {"Btn_Knapsack", "KnapsackPanel/bg/Btn_Back"},
        {"Btn_Picture", "PicturePanel/bg/closeBtn"},
        {"Btn_Setting", "SettingPanel/bg/Btn_Close"},
        {"Btn_Activity", "ActivityPanel/RewardView/Btn_Take"},
    };
    // The last of the tray to come out, and so the one that a screen opened meanwhile cuts short.
    const std::string last = "Left/LeftGroup/Btn_Setting";
    // Besides giving its answer, each call checks that the toggle's picture agrees with whether
    // the last button is shown, folded or not.
    const auto isUnfolded = [&] {
        const SpritePtr& sprite = widget<Image>(kToggle).sprite();
        EXPECT_EQ(sprite == SpriteMgr::getInst().sp_MS_LeftToggleOpen, isShown(last));
        // Being shown is not enough: a button whose entrance was cut short could be left at a
        // smaller scale.
        return isShown(last) && widget<Button>(last).node().localScale().x == 1;
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.button);
        tap(kToggle);
        // Long enough for the pressed button to be out, but short of the whole unfolding, so the
        // screen opens in the middle of it.
        journey.play("wait 0.25");
        tap(std::string("Left/LeftGroup/") + way.button);
        journey.play(fmt::format("until {} \n wait 1 \n tap {} \n until MainScenePanel \n wait 1", way.back, way.back));
        EXPECT_TRUE(isUnfolded());
        // Were the tray unfolded to the eye but folded in its own record, this press would unfold
        // it again and the check below would fail.
        tap(kToggle);
        journey.play("wait 0.6");
        EXPECT_FALSE(isUnfolded());
    }
}

TEST_F(MainScreen, TheHintToFeedUnfoldsTheTrayAndGoesWhenItIsFollowed) {
    plug<IHintFingers>(hints);
    EXPECT_TRUE(isShown(kToggle + "/dian"));
    EXPECT_FALSE(isShown(kFeed));
    hints.shown = Click_FingerType::Activity;
    // Nothing presses the toggle here. The hint alone has to unfold the tray, and the finger has
    // to come to rest on the button.
    journey.play("wait 1.6");
    EXPECT_EQ(text(kFeed + "/Text"), "Free");
    EXPECT_LT(
        glm::distance(panel().node().child("bg/Finger/Finger").position(), widget<Button>(kFeed).node().position()),
        0.1F);
    tap(kFeed);
    EXPECT_EQ(hints.shown, Click_FingerType::None);
    EXPECT_EQ(data().curFeedFishLimitedCount, 4);
}

TEST_F(MainScreen, AGiftHasAButtonOnlyWhileItsOfferRunsAndIsNotOfferedAfterwards) {
    const std::string button = "Left/LeftGroup/Btn_GiftAdvance";
    EXPECT_FALSE(isShown(button));
    data().curUserGiftInfoDic.at(GiftType::Advance)->endLimitedTime = GameDataUtils::getCurDayTotalSeconds() + 7200;
    skip(0);
    // 7200 seconds are two hours, but skip() lets a little over a second pass, so a few seconds
    // less are accepted too.
    EXPECT_THAT(text(button + "/Text"), testing::AnyOf("02:00:00", StartsWith("01:59:5")));
    skip(7200);
    EXPECT_FALSE(isShown(button));

    // Raised without setWaterLevel(), which would mark this gift as bought and so hide whether its
    // ended offer still comes up.
    water().onUpgradeWaterLvClick(100);
    data().AddEarning(water().CurUpgradeLevelPriceX1());
    tap(kX1);
    journey.play("wait 0.2 \n expect views lacks MS_GiftAdvancePopout");
}

TEST_F(MainScreen, FollowingAFishClearsTheScreenUntilThePlayerGoesBack) {
    panel().onFollowTargetEvent(true);
    journey.play("wait 0.5");
    // A refusal is wanted here: the text is empty when a tap goes through.
    EXPECT_NE(journey.refusal("tap MainScenePanel/bg/Left/Btn_Shop"), "");
    tap("Tips/Btn_SaveChange");
    reopen(); // In the middle of its entrance.
    EXPECT_FALSE(isShown("Tips"));
    // This last tap is itself the check that the controls at the side are back within reach.
    tap(kToggle);
}

TEST_F(MainScreen, BuffsHaveARowEachForAsLongAsTheyRun) {
    const auto grant = [](int item) { AllRewardMgr::getInst().onUseKnapsackEvent(item, 1, ShowUseKanpsackType::None); };
    const std::string row = "Up/Buff/Parent/go_BuffItem";
    grant(1001);
    const std::int64_t duration = data().curUserBuffInfoLst[0]->durationTime();
    EXPECT_EQ(text(row + "/Text"), GameDataUtils::getDownTimeStr(duration));

    // Granted while the screen is closed, so the rows must come from the data when it opens. The
    // second 1001 doubles the time in its own row, and 1003 gets a row of its own.
    MainScene::close(false);
    grant(1001);
    grant(1003);
    MainScene::open(false);
    EXPECT_EQ(text(row + "/Text"), GameDataUtils::getDownTimeStr(2 * duration));
    EXPECT_TRUE(isShown(row + "[1]"));
    EXPECT_FALSE(isShown(row + "[2]"));
    const BigInt before = coins();
    tap(row);
    EXPECT_EQ(coins(), before) << "a release over a buff earns no tap";

    // The sum of both durations is past the end of either buff.
    skip(2 * duration + data().curUserBuffInfoLst[1]->durationTime());
    EXPECT_FALSE(isShown(row));
}

TEST_F(MainScreen, ProsperityRewardsAreClaimedInOrderAndOnce) {
    const std::string track = "ProsperityPanel/bg/ProsperityItemBg/Scroll View/Viewport/Content/ProsperityItem";
    const auto& stages = data().curUserProsperityInfoLst;
    EXPECT_FALSE(isShown("Up/Prosperity/Btn_Reward/dian"));
    // Progress at the second stage's goal makes the first two rewards ready. It is written
    // straight to the data, so the event has to tell the screen.
    data().curFeedFishAddProsperity = stages[1]->curProsperityInfo->finishValue;
    EventManager::getInst().TriggerEvent(EventConst::onProsperityUpdateEvent);
    EXPECT_TRUE(isShown("Up/Prosperity/Btn_Reward/dian"));

    tap("Up/Prosperity/Btn_Prosperity");
    // The second stage is pressed while the first is still unclaimed. That must show the reward's
    // description and claim nothing.
    journey.play("until ProsperityPanel \n wait 0.5 \n tap " + track + "[1]/bg/Click");
    journey.play("shown ProsperityPanel/bg/ProsperityItemBg/ItemDes \n tidy");
    EXPECT_FALSE(stages[1]->isGetReward);

    // Adds the first stage's reward once, though that stage is pressed twice below. The second
    // stage's reward does not count towards the diamonds.
    const int diamonds = data().curUserDiamond + stages[0]->curProsperityInfo->rewardID_Count[1];
    for (const char* stage : {"[0]", "[0]", "[1]"})
        journey.play("tap " + track + stage + "/bg/Click");
    EXPECT_TRUE(stages[1]->isGetReward);
    EXPECT_EQ(std::ranges::count(analytics, "Prosperity_Reward"), 2);

    journey.play("tap ProsperityPanel/bg/Btn_Back \n wait 0.6 \n expect views lacks ProsperityPanel");
    EXPECT_EQ(text("Up/Diamond/Text"), std::to_string(diamonds));
    EXPECT_FALSE(isShown("Up/Prosperity/Btn_Reward/dian"));
}

TEST_F(MainScreen, ARewardsDescriptionLeavesTheTitleAndTheCoinsInFlightInSight) {
    const std::string panel = "ProsperityPanel/bg/ProsperityItemBg/";
    const auto rectOf = [this](const std::string& path) {
        const auto rect = journey.play("ui " + path)["widgets"][0]["rect"].get<std::array<int, 4>>();
        // The command gives left, top, width and height, while Rect takes two corners: 10, 20, 30,
        // 40 becomes (10, 20) and (40, 60).
        return Rect{{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}};
    };
    const auto expectApart = [&](const std::string& path) {
        EXPECT_TRUE(rectOf(panel + "ItemDes").intersection(rectOf(path)).empty()) << path;
    };
    tap("Up/Prosperity/Btn_Prosperity");
    journey.play("until ProsperityPanel \n wait 0.5");
    for (const char* language : {"0", "1"}) {
        journey.play(fmt::format("language {}", language));
        // The empty suffix is the first stage, since an index is needed only from the second
        // widget of a name on.
        for (const char* stage : {"", "[1]", "[2]"}) {
            SCOPED_TRACE(fmt::format("language {}, stage {}", language, stage));
            journey.play(
                fmt::format("tap {}Scroll View/Viewport/Content/ProsperityItem{}/bg/Click \n tidy", panel, stage));
            expectApart(panel + "Ribbon");
        }
    }
    // The description of the last stage pressed is still open, and half a second in, the coins are
    // on their way. Waiting for them to land would leave nothing to compare.
    UIViewMgr::getInst().openRewardFlyView({RewardPanelType::Knapsack}).earningFly(100, {});
    journey.play("wait 0.5 \n tidy");
    expectApart("RewardFlyView/Fly_Earning/flyItemUI/panel/Earning");
}

} // namespace
} // namespace tess
