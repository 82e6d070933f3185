/*
 * Works the task panel and the album through the main screen, as a player would, by tapping
 * widgets under their paths. The fixture is itself a Journey, so tests call play and state
 * directly, and open() has to come before any path inside a panel. Diamonds are the measure of
 * what a chest has paid.
 */
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "journeys/Journey.h"

namespace tess {
namespace {

// In seconds, 86400, as handed to the restart command to come back a day later.
constexpr int kDay = 24 * 60 * 60;
const std::string kContent = "TaskPanel/bg/TaskContant/";

std::string taskButton(int index) {
    return fmt::format("{}Task/Scroll View/Viewport/Content/TaskItem[{}]/Btn_Goto", kContent, index);
}

std::string dailyChest(int index) {
    return fmt::format("{}Daily/Liveness/DailyGoalGroup/DailyGoalItem[{}]", kContent, index);
}

const std::string kFirstWeeklyChest =
    kContent + "Week/LivenessGift/Scroll View/Viewport/Content/WeekGoalItem[0]/Img_Icon";

class MainScreenMenu : public testing::Test, public Journey {
protected:
    /// From a fresh start, through the folded group of the main screen.
    void open(std::string_view button) {
        play(fmt::format("enter\ntap MainScenePanel/bg/Left/LeftGroup/Btn_LeftToggle\nwait 1\n"
                         "tap MainScenePanel/bg/Left/LeftGroup/{}\nwait 1\ntidy",
                         button));
    }

    // Pairs the button at index 0 with task type 1, index 1 with type 2 and so on. This relies on
    // a claimed task keeping its place in the list.
    void finishAndClaimTasks(int count) {
        for (int task = 0; task < count; ++task) {
            D_TaskDataCtrl::getInst().AddTaskProgress(99, static_cast<TaskType>(task + 1));
            play("wait 0.1\ntap " + taskButton(task));
        }
    }

    // Reads the first widget that the path matches.
    bool isPressable(const std::string& path) { return play("ui " + path)["widgets"][0]["pressable"]; }

    void closeReward() { play("until ShopRewardPopout/Btn_Close\ntap ShopRewardPopout/Btn_Close\nwait 3"); }
};

TEST_F(MainScreenMenu, TasksOpenChestsThatComeBackEachDayAndEachWeek) {
    open("Btn_Task");
    // Before its points are reached, a tap on the chest only shows what it holds. Once four tasks
    // are claimed, the tap opens it instead.
    play("tap " + dailyChest(0) + "\nshown " + dailyChest(0) + "/RewardGroup\ntidy\nwait 0.5");
    finishAndClaimTasks(4);
    play("hidden " + dailyChest(0) + "/RewardGroup\ntext " + kContent + "Daily/Image/Txt_DailyLivness == 80\ntidy");
    EXPECT_FALSE(isPressable(taskButton(0))) << "its points are claimed";
    // Nothing is paid at the moment of the tap. The 5 diamonds are there once the reward is
    // closed, and a second tap adds none.
    play("tap " + dailyChest(0) + "\nexpect diamonds == 0");
    closeReward();
    play("expect diamonds == 5\ntap " + dailyChest(0) + "\nwait 2\nexpect diamonds == 5");

    play(fmt::format("restart {}", kDay));
    open("Btn_Task");
    play("text " + kContent + "Daily/Image/Txt_DailyLivness == 0\nhidden " + dailyChest(0) + "/check");
    finishAndClaimTasks(4);
    // The 5 of the first day plus 30 from the weekly chest.
    play("tap " + kFirstWeeklyChest + "\nexpect diamonds == 35");
    closeReward();

    // With the restart above, these six make seven days. Each day is a restart of its own.
    for (int day = 0; day < 6; ++day)
        play(fmt::format("restart {}\nwait 0.1", kDay));
    open("Btn_Task");
    play("text " + kContent + "Week/Liveness/Txt_WeekLiveness == 0");
    EXPECT_FALSE(AllDataMgr::getInst().curWeekTaskRewardInfoLst.front()->curIsTake);
}

TEST_F(MainScreenMenu, AChestThatIsStillOpeningPaysOnceAtAPauseOrAQuit) {
    open("Btn_Task");
    finishAndClaimTasks(3);
    // The pause falls into the opening and must pay the 5 diamonds; the two seconds after it must
    // not pay them again.
    play("tap " + dailyChest(0) + "\npause\nresume\nwait 2\nexpect diamonds == 5");
    closeReward();
    // Here a restart cuts the opening short: 10 more on top of the 5.
    play("tap " + dailyChest(2) + "\nrestart\nwait 2\nexpect diamonds == 15");
}

TEST_F(MainScreenMenu, AnUnfinishedTaskLeadsToWhereItIsDone) {
    open("Btn_Task");
    play("tap " + taskButton(1) + "\nwait 1");
    EXPECT_THAT(state("views"), testing::ElementsAre("FunctionPanel"));
}

TEST_F(MainScreenMenu, TheAlbumMarksWhatIsNewUntilItIsLookedAt) {
    const std::string tiles = "PicturePanel/bg/fishPic/FishScroll/Viewport/Content/";
    play("enter\nfurnish 0 2 2");
    open("Btn_Picture");
    play("shown PicturePanel/bg/toggleGroup/fishToggle/dian\ntext PicturePanel/bg/huizhang/Text has 2/");
    // Tiles count from 0 and two fish are owned, so index 2 is the first that is not.
    EXPECT_FALSE(isPressable(tiles + "fishItem[2]/fishIcon")) << "it is not owned";

    play("tap " + tiles +
         "fishItem[0]/fishIcon\nwait 0.5\ntext Pic_IntroducePopout/bg/rewardDate/Text == 2026/03/04\ntidy");
    // One of the two new fish has been looked at, so the mark on the group stays. It goes with the
    // second.
    play("tap Pic_IntroducePopout/mesh\nshown PicturePanel/bg/toggleGroup/fishToggle/dian");
    play("tap " + tiles +
         "fishItem[1]/fishIcon\ntap Pic_IntroducePopout/mesh\nhidden PicturePanel/bg/toggleGroup/fishToggle/dian");

    play("tap PicturePanel/bg/toggleGroup/ornamentToggle\nwait 0.5\nshown PicturePanel/bg/ornamentPic/Pic_LandScroll");
    play("tap PicturePanel/bg/ornamentPic/Up/Treasures\nwait 1\nhidden "
         "PicturePanel/bg/ornamentPic/Pic_LandScroll\ntidy");
    play("shown PicturePanel/bg/ornamentPic/Pic_OrnamentScroll/Viewport/Content/ornamentItem[9]");

    play("tap PicturePanel/bg/closeBtn\nrestart");
    open("Btn_Picture");
    // Having been looked at is part of the save, so the mark stays away after a restart.
    play("hidden " + tiles + "fishItem[0]/fishIcon/dian");
}

} // namespace
} // namespace tess
