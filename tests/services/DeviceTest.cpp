/*
 * Sends a notification and shows rewarded ads through the game's services, then compares what the
 * phone object holds and what the ad callbacks were given. Game frames run after each request
 * before its outcome is read.
 */
#include "platform/phone/Phone.h"
#include "services/ads/AdManager.h"
#include "services/ads/GDTAdSdk.h"
#include "services/ads/UnionAdSdk.h"
#include "services/device/NotificationMain.h"
#include "services/device/PlatformHelper.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::ElementsAre;

TEST(Notifications, GoToTheGamesChannelAndAreCancelledByAPause) {
    TestWorld game;
    PlatformHelper::instance();
    // No group is named here, so the channel found below is filled in on the way. The hour's delay
    // keeps the notification pending until the pause.
    NotificationMain::getInst().SendNotification({.deliveryTime = platform().clock().now() + std::chrono::hours(1)});
    game.frames();
    EXPECT_THAT(phone().notifications.pending(), ElementsAre(testing::Field(&Notification::group, "game_channel0")));
    world().notifyPause(true);
    EXPECT_THAT(phone().notifications.pending(), testing::IsEmpty());
}

/// The results of one rewarded ad that is watched, and of one that is skipped.
std::vector<AdResultType> watchThenSkip(BaseAdSdk& sdk, TestWorld& game) {
    std::vector<AdResultType> results;
    for (const bool watches : {true, false}) {
        sdk.PreLoadAd(AdPlayType::Reward);
        EXPECT_TRUE(sdk.isReady(AdPlayType::Reward));
        // The callback refers to the local results, so it must not be called after this function
        // has returned.
        sdk.showAd(AdPlayType::Reward, [&](AdResultType result) { results.push_back(result); });
        watches ? phone().adPlayer.advance(AdPlayer::kLength) : phone().adPlayer.skip();
        game.frames();
    }
    return results;
}

TEST(AdNetworks, ReportInTheManagersWords) {
    TestWorld game;
    // This one reports the closing as well: reward and close for the watched ad, close alone for
    // the skipped one, so two ads give three results.
    UnionAdSdk ownClient(phone().adNetwork);
    EXPECT_THAT(watchThenSkip(ownClient, game),
                ElementsAre(AdResultType::reward, AdResultType::close, AdResultType::close));

    auto throughActivity = std::make_unique<GDTAdSdk>();
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the reference holds for as long as the manager keeps the object.
    BaseAdSdk& sdk = *throughActivity;
    Node::create("AdManager").add<AdManager>().registerSdk(AdType::GDTAdSdk, std::move(throughActivity));
    EXPECT_THAT(watchThenSkip(sdk, game), ElementsAre(AdResultType::reward, AdResultType::Skipped));
}

} // namespace
} // namespace tess
