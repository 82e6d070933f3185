/*
 * Takes photos through the camera panel by taps and then looks for the files, the gallery entry,
 * the task count and the message on screen. The main test does this in both profiles, which differ
 * in folder, name and format. Failures come from files that refuse to be written and from a phone
 * that refuses its permission.
 */
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "journeys/PopoutJourney.h"
#include "platform/phone/Phone.h"
#include "screens/main/camera/CaptureScreenUtils.h"
#include "screens/main/camera/QFileOperation.h"
#include "services/device/PlatformHelper.h"
#include "support/FaultyFiles.h"

namespace tess {
namespace {

using testing::ElementsAre;

constexpr const char* kOpen = "tap MainScenePanel/bg/Left/Btn_Camera \n wait 0.2 \n tidy";
// Ends with a text command, whose result the tests read as "value".
constexpr const char* kShootAndSave = R"(tap CameraPanel/bg/Shot/Btn_Click
                                         until CameraPanel/bg/Check
                                         tidy
                                         tap CameraPanel/bg/Check/Btn_DownLoad
                                         wait 0.2
                                         text CameraPanel/bg/Save/Txt_Path)";

// Searches the whole data folder, so a photo saved in the wrong place is found too and then fails
// on its path.
std::vector<Path> photos() {
    std::vector<Path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform().dataFolder()))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".jpg")
            found.push_back(entry.path().lexically_relative(platform().dataFolder()));
    return found;
}

// Gives -1 if the player has no photograph task, so that a missing task cannot pass for a count of
// 0.
int photosCounted() {
    for (const Shared<UserTaskInfo>& task : PopoutJourney::player().curUserTaskInfoLst)
        if (task->TaskType == TaskType::Photograph)
            return task->curTaskConditionNum;
    return -1;
}

TEST(CameraPanel, InEachProfileAPhotoOfTheTankIsSavedAndOneThatCannotBeIsNotCalledSaved) {
    // The minute is fixed by the test clock, but the seconds depend on how long the script runs,
    // so the patterns leave them open.
    const std::pair<const char*, const char*> kProfiles[]{
        {"desktop", "03-04-2026-05-06-[0-9]{2}\\.png"},
        {"phone", "DCIM/Camera/Oskerdell/2026_03_04_05_06_[0-9]{2}\\.jpg"}};
    for (const auto& [profile, name] : kProfiles) {
        SCOPED_TRACE(profile);
        PopoutJourney journey(profile);
        journey.play(kOpen);
        EXPECT_EQ(journey.play(kShootAndSave).at("value"), "Photo saved");
        EXPECT_EQ(photosCounted(), 1);
        EXPECT_EQ(phone().activity.gallery().size(), platform().isPhone() ? 1U : 0U);

        ASSERT_EQ(photos().size(), 1U);
        EXPECT_THAT(photos().front().string(), testing::MatchesRegex(name));
        const auto picture = QFileOperation::ReadTexture2D(platform().dataFolder() / photos().front());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), platform().screenSize());
        // A point that the shutter button covers on screen. Clearly more blue than red there means
        // that the interface was left out of the picture.
        const Pixel underShutter = picture->at(1195, 335);
        EXPECT_GT(underShutter.b, underShutter.r + 50) << "water, and not the button";

        FaultyFiles& files = FaultyFiles::install();
        // Set after the first photo is saved, so the same script now fails at writing and the
        // number of photos must stay 1.
        files.failing = FaultyFiles::Step::Write;
        journey.play("tap CameraPanel/bg/Save/Btn_True \n wait 1");
        EXPECT_EQ(journey.play(kShootAndSave).at("value"), "The photo could not be saved");
        EXPECT_EQ(photos().size(), 1U);
        // Lets writing work again before the journey ends and the next profile starts.
        files.failing = FaultyFiles::Step::None;
    }
}

TEST(CameraPanel, ARefusedShutterTakesNothingAndTheZoomEndsWithThePanel) {
    PopoutJourney journey("phone");
    phone().activity.grantsPermissions = false;
    journey.play(kOpen);
    // Drops the reports made by opening the panel, so the last check sees those of the zoom and
    // the closing alone.
    journey.takeReports();
    journey.play("tap CameraPanel/bg/Shot/Btn_Click \n wait 1.5 \n tap CameraPanel/bg/Shot/Btn_xDistance");
    EXPECT_EQ(photosCounted(), 0);
    // Half of the usual 55, which closing the panel has to bring back.
    EXPECT_EQ(GameMgr::getInst().Camera3D().fieldOfView, 27.5F);

    journey.play("tap CameraPanel/bg/Btn_Close \n shown MainScenePanel");
    EXPECT_EQ(GameMgr::getInst().Camera3D().fieldOfView, 55);
    EXPECT_THAT(journey.takeReports(), ElementsAre("enlarge_cilck", "Camera_Close"));
}

TEST(CameraPanel, TheAlbumLiesInTheSharedStorage) {
    EXPECT_EQ(CaptureScreenUtils::albumFolder("/storage/emulated/0/Android/data/app/files"),
              "/storage/emulated/0/DCIM/Camera");
    // A folder whose name merely begins with "Android" must not be taken for the Android folder at
    // which the path is cut.
    EXPECT_EQ(CaptureScreenUtils::albumFolder("/home/AndroidFan/game"), "/home/AndroidFan/game/DCIM/Camera");
}

} // namespace
} // namespace tess
