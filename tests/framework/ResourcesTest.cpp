/*
 * Checks that broken game tables stop the start, that pooled objects are handed out and taken back
 * correctly, and that the audio manager starts only sounds that exist and are switched on. Each
 * test stands in its own world with assets provided from memory or taken from the game.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/resources/ObjectPool.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/sound/AudioMgr.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

TEST(ResourcesMgr, UnreadableTablesStopTheGame) {
    TestWorld game;
    // The JSON ends after the colon, so it cannot be parsed. Init reports this by its result and
    // also records a failure that names the table.
    assets().provide(std::string(GameExcelCfg::kAssetFile), "{\"excelData\":");
    EXPECT_FALSE(ResourcesMgr::getInst().Init());
    EXPECT_THAT(platform().failure().value_or(""), testing::HasSubstr("Data/GameExcelInfo"));
}

TEST(ObjectPool, ReusesWhatComesBackAndReplacesWhatIsLost) {
    TestWorld game;
    assets().provide("Coin.xml", "<Node name='Coin'/>");
    ObjectPool pool;
    pool.GenerateObject({"coin", loadTemplate("Coin"), 1});
    EXPECT_EQ(pool.Open("gem"), nullptr);

    Node& land = Node::create("land");
    Node* first = pool.Open("coin", &land);
    Node* second = pool.Open("coin", &land);
    ASSERT_NE(first, second);
    EXPECT_EQ(land.childCount(), 2);

    // Closing twice must not put the object in stock twice, or the two calls of Open below would
    // return the same node. The land never came from the pool and is left alone.
    pool.Close("coin", *second);
    pool.Close("coin", *second);
    pool.Close("coin", land);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(land.activeSelf());
    EXPECT_EQ(pool.Open("coin"), second);
    EXPECT_NE(pool.Open("coin"), second);

    pool.Close("coin", *first);
    // Destroys the nodes while the pool still holds first, so Open has to notice this and make a
    // new one.
    world().clearScene();
    game.frames();
    EXPECT_TRUE(pool.Open("coin")->activeInHierarchy());
}

TEST(AudioMgr, PlaysNothingThatIsMissingOrSwitchedOff) {
    TestWorld game;
    std::vector<std::string> heard;
    // Records each clip as the mixer starts it, so a refused sound leaves no entry.
    world().service<Mixer>().started.connect([&heard](const AudioClip& clip) { heard.push_back(clip.path); });
    AudioMgr& audio = AudioMgr::getInst();
    audio.BGMPlay(Sound::kMusic);
    audio.PlayEffect(Sound::kClickUI);
    audio.PlayEffect("missing");
    audio.setEffectsOn(false);
    audio.PlayEffect(Sound::kOpenBox);
    EXPECT_THAT(heard, testing::ElementsAre("Sounds/bgm", "Sounds/5_clickUI"));
}

} // namespace
} // namespace tess
