/*
 * Checks the services beneath the game one by one: the data folder and its preferences, file
 * writes, the clock, random numbers, log escaping and locale names. Tests that touch the disk
 * declare their TemporaryFolder first, so that it outlives whatever uses it. A Platform keeps
 * others out of its data folder for as long as it lives, hence the inner blocks that end one
 * before the next opens the same folder.
 */
#include "platform/Escaped.h"
#include "platform/Random.h"
#include "platform/StartupError.h"
#include "support/FaultyFiles.h"
#include "support/TestPlatform.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <set>

namespace tess {
namespace {

TEST(Platform, ASecondCopyIsKeptOutOfTheDataFolderUntilTheFirstHasGone) {
    const TemporaryFolder folder;
    // Neither the folder nor its parent exists yet, so starting up has to cope with making both.
    const PlatformOptions options{.dataFolder = folder.path() / "new/data"};
    {
        const Platform first(options);
        EXPECT_THROW(Platform{options}, StartupError);
        // The copy that was refused must not have taken the first one's place as the current
        // platform.
        EXPECT_EQ(&platform(), &first);
    }
    EXPECT_NO_THROW(Platform{options});
}

TEST(Platform, PreferencesAndTheDeviceIdOutlastARun) {
    const TemporaryFolder folder;
    std::string id;
    {
        Platform first({.dataFolder = folder.path()});
        id = first.device().id;
        first.preferences().setString("date", "20260304");
        first.preferences().setInt("count", -3);
        first.preferences().setFloat("volume", 1);
        first.savePreferences();
        // Set after the save, so the second run must not find it: ending a Platform does not save
        // by itself.
        first.preferences().setInt("unsaved", 1);
    }
    Platform second({.dataFolder = folder.path()});
    EXPECT_EQ(second.device().id, id);
    EXPECT_EQ(second.preferences().getString("date"), "20260304");
    EXPECT_EQ(second.preferences().getInt("count"), -3);
    EXPECT_EQ(second.preferences().getFloat("volume"), 1);
    // The value is a string, and asking for it as a number gives the default instead of reading
    // its digits.
    EXPECT_EQ(second.preferences().getInt("date", 7), 7);
    EXPECT_FALSE(second.preferences().has("unsaved"));
}

TEST(Platform, DamagedPreferencesAreEmpty) {
    const TemporaryFolder folder;
    // The JSON breaks off in the middle of a value. The Platform has to start all the same,
    // without throwing.
    Files().write(folder.path() / "preferences.json", R"({"date": "2026)");
    EXPECT_FALSE(Platform({.dataFolder = folder.path()}).preferences().has("date"));
}

TEST(Files, AnAtomicWriteThatFailsAtAnyStepLeavesOnlyTheOldFile) {
    using enum FaultyFiles::Step;
    const TemporaryFolder folder;
    const Path file = folder.path() / "save";
    FaultyFiles files;
    ASSERT_TRUE(files.writeAtomically(file, "the old bytes"));
    for (const auto step : {Write, Sync, Rename}) {
        files.failing = step;
        EXPECT_FALSE(files.writeAtomically(file, "new"));
        EXPECT_EQ(files.read(file), "the old bytes");
        // Whichever step failed, no other file may be left beside the old one.
        EXPECT_THAT(files.list(folder.path()), testing::ElementsAre(file));
    }
    files.failing = None;
    EXPECT_TRUE(files.writeAtomically(file, "new", Files::Access::OwnerOnly));
    EXPECT_EQ(files.read(file), "new");
    // The mode is compared whole: the owner may read and write, and nobody else may do anything.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST(Clock, FramesMoveAVirtualClockWithoutDriftAndShiftingMovesOnlyTheDate) {
    TestPlatform device({.virtualClock = parseLocalTime("2024-02-28 23:59:00")});
    // 3600 frames of a sixtieth make 60 seconds, from 23:59:00 to the first moment of the leap
    // day. A sixtieth has no exact binary form, so the exact comparison below shows that rounding
    // does not add up.
    for (int frame = 0; frame < 3600; ++frame)
        device.beginFrame(1.0 / 60);
    EXPECT_EQ(device.clock().now(), parseLocalTime("2024-02-29 00:00:00"));
    // 86400 seconds are one day. The date goes back by it, while the time since the start stays at
    // 60.
    device.clock().shift(-86400);
    EXPECT_EQ(device.clock().now(), parseLocalTime("2024-02-28 00:00:00"));
    EXPECT_NEAR(device.clock().secondsSinceStart(), 60, 1e-6);

    for (const char* text : {"", "2026-02-29 00:00:00", "2026-03-04", "2026-03-04 24:00:00", "2026-03-04 05:06:07 pm"})
        EXPECT_FALSE(parseLocalTime(text)) << text;
}

TEST(Random, RangesReachEveryValueButTheirEnd) {
    Random random(1);
    const auto drawn = [&](int from, int to) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i)
            values.insert(random.range(from, to));
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), std::set({-1, 0, 1}));
    // A range given backwards counts down from its start and still leaves out its end: 3 and 2,
    // but not 1. Where both are equal, the start is drawn.
    EXPECT_EQ(drawn(3, 1), std::set({2, 3}));
    EXPECT_EQ(drawn(5, 5), std::set({5}));

    int inInnerHalf = 0;
    for (int i = 0; i < 8000; ++i) {
        const float distance = glm::length(random.insideUnitSphere());
        ASSERT_LE(distance, 1.0001f);
        inInnerHalf += distance < 0.5f ? 1 : 0;
    }
    // A ball of half the radius has 0.5 * 0.5 * 0.5 = 1/8 of the volume, so evenly spread points
    // put about 8000 / 8 = 1000 there. Drawing the distance itself evenly would put about 4000
    // there.
    EXPECT_NEAR(inInnerHalf, 1000, 100);
}

TEST(Log, TextFromOutsideKeepsToOneLineAndToItsLetters) {
    // The last case gives its length, 7, because it begins with a zero byte, at which a string
    // made from the bare literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"鱼 and ümlauts", "鱼 and ümlauts"},
        {"one\ntwo\r\n\tthree", "one\\ntwo\\r\\n\\tthree"},
        {std::string("\0\x1b[31m\x7f", 7), "\\x00\\x1b[31m\\x7f"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(log::escaped(text), line);
}

TEST(DeviceInfo, NamesTheLanguageOfALocale) {
    EXPECT_EQ(languageOfLocale("zh_CN.UTF-8"), "ChineseSimplified");
    EXPECT_EQ(languageOfLocale("zh_TW.UTF-8"), "ChineseTraditional");
    EXPECT_EQ(languageOfLocale("de_AT@euro"), "German");
    EXPECT_EQ(languageOfLocale("C.UTF-8"), "English");
    // kok is a language code of its own. Comparing only two letters would take it for ko, which is
    // Korean.
    EXPECT_EQ(languageOfLocale("kok_IN"), "Unknown");
}

} // namespace
} // namespace tess
