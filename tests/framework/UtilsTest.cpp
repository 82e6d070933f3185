/*
 * Checks the helpers for time, text conversion, random draws, files and stored preferences, mostly
 * at their edges: broken text, too few elements, missing files and unknown keys. The tests are
 * independent of one another, and those that need a clock, random numbers, files or preferences
 * first set up a world. A result that cannot be given comes back as a zero vector, an empty
 * optional or false, depending on the helper.
 */
#include "framework/storage/FileHelper.h"
#include "framework/storage/PlayerprefsMg.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/ConvertUtils.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/GameDataUtils.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <set>

namespace tess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(GameDataUtils, TheClockCountsFromYearOneAndDaysTurnAtMidnight) {
    using namespace GameDataUtils;
    TestWorld game({.virtualClock = parseLocalTime("2020-01-01 00:00:00")});
    // The fraction is cut off: 737,424 days since the start of year one times 86,400 give the
    // expected number.
    platform().clock().advance(0.9);
    EXPECT_EQ(getCurDayTotalSeconds(), 63'713'433'600);
    EXPECT_EQ(getInstanceID(), 63'713'433'601);
    // The clock has not moved since the last id, yet the new one differs.
    EXPECT_EQ(getInstanceID(), 63'713'433'602);
    EXPECT_EQ(getCurDayString(), "2020/01/01");

    // The call also stores the date, so it is true only once a day. The clock then stands at
    // 86,399.9 seconds, still the first day, and one more second passes midnight.
    EXPECT_TRUE(isNewDay());
    platform().clock().advance(86'399);
    EXPECT_FALSE(isNewDay());
    platform().clock().advance(1);
    EXPECT_TRUE(isNewDay());
    EXPECT_EQ(platform().preferences().getString("lastLoginDate"), "20200102");
}

TEST(GameDataUtils, CountdownTexts) {
    using namespace GameDataUtils;
    // Negative times count as zero. The first format lets hours run past 24, the second puts days
    // in front, the third writes them as "9d" but changes at ten days, and the last rounds up to
    // whole days, so 90,061 seconds, a day and a bit, give 2.
    const struct {
        std::int64_t seconds;
        const char *hours, *days, *shortDays, *daysLeft;
    } cases[] = {
        {-5, "00:00", "00:00", "00:00", "0"},
        {59, "00:59", "00:59", "00:59", "1"},
        {3600, "01:00:00", "01:00:00", "01:00:00", "1"},
        {86'400, "24:00:00", "01:00:00:00", "1d 00:00:00", "1"},
        {90'061, "25:01:01", "01:01:01:01", "1d 01:01:01", "2"},
        {863'999, "239:59:59", "09:23:59:59", "9d 23:59:59", "10"},
        {864'000, "240:00:00", "10:00:00:00", "10:00:00:00", "10"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(getDownTimeStr(expected.seconds), expected.hours);
        EXPECT_EQ(getDownTimeDayStr(expected.seconds), expected.days);
        EXPECT_EQ(getDownTimeDayStr3(expected.seconds), expected.shortDays);
        EXPECT_EQ(getDownTimeDayStr2(expected.seconds), expected.daysLeft);
    }
    EXPECT_EQ(getTimeStr(61), "1m 1s");
    // Units before the first one in use are left out, but zeros after it are written.
    EXPECT_EQ(getTimeStr(86'404), "1d 0h 0m 4s");
}

TEST(ConvertUtils, ReadsTransformTextsAndGivesZeroForBrokenOnes) {
    using ConvertUtils::StringToVector3;
    EXPECT_EQ(StringToVector3("(0.00000, 1.50000, -3.25000)"), Vec3(0, 1.5, -3.25));
    // Signs, exponents and spaces are accepted, and parts after the third are ignored.
    EXPECT_EQ(StringToVector3("+1 ; 2e1;3;rest", ';', false), Vec3(1, 20, 3));
    // One bad part spoils the whole vector, so "(1,2,x)" does not give 1 and 2. The last number is
    // too large for a float.
    for (const char* broken : {"", "(", "()", "(1,2)", "(1,2,x)", "(1,2,3x)", "(1,,3)", "(1,2,nan)", "(1,2,1e99)"})
        EXPECT_EQ(StringToVector3(broken), Vec3(0)) << broken;
}

TEST(ConvertUtils, ReadsListsAndDictionaries) {
    using namespace ConvertUtils;
    EXPECT_EQ(AnyTypeListToString(StringToAnyTypeList<int>("1| 2|3", '|'), '#'), "1#2#3");
    EXPECT_THAT(StringToAnyTypeList<std::string>("", '|'), IsEmpty());
    // Text outside the braces is skipped, and the later of two equal keys wins.
    EXPECT_THAT(ToDictionary("x{a:1,b:2,a:3}y", ',', '{', '}'),
                ElementsAre(testing::Pair("a", "3"), testing::Pair("b", "2")));
    // Index 2 is past the end of two elements, so the list comes back unchanged.
    EXPECT_THAT(AnyTypeArrayRemoveItemByIndex(std::vector{1, 2}, 2), ElementsAre(1, 2));
}

enum class Side { Left = 5, Right = 1, Up = 9 };
// Lists the values in the order of declaration, which differs from their numeric order. The
// argument only selects the overload by its type.
constexpr auto enumValues(Side /*tag*/) {
    return std::array{Side::Left, Side::Right, Side::Up};
}

TEST(ArrayUtils, SplitsAndDraws) {
    using namespace ArrayUtils;
    TestWorld game;
    // Each part gets 7 / 3 = 2 elements in order, and the one left over goes to the first part.
    // With fewer elements than parts the last one stays empty.
    EXPECT_THAT(SpiltList(std::vector{0, 1, 2, 3, 4, 5, 6}, 3),
                ElementsAre(ElementsAre(0, 1, 6), ElementsAre(2, 3), ElementsAre(4, 5)));
    EXPECT_THAT(SpiltList(std::vector{7, 8}, 3), ElementsAre(ElementsAre(7), ElementsAre(8), IsEmpty()));
    EXPECT_THAT(GetRandom(5, 3, 3), UnorderedElementsAre(5, 6, 7));
    EXPECT_EQ(UseDoubleArrayToNonRepeatedRandom(2, 0, 2), (std::vector{0, 1}));
    // Three different numbers cannot be drawn where there are only two, so there is no result
    // rather than a repeated number.
    EXPECT_EQ(UseDoubleArrayToNonRepeatedRandom(3, 0, 2), std::nullopt);

    std::set<Side> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(EnumUtils::RandomRange<Side>(1));
    // Right is never drawn with this argument. The set sorts by value, which puts Left with 5
    // before Up with 9.
    EXPECT_THAT(drawn, ElementsAre(Side::Left, Side::Up));
}

TEST(FileHelper, CopiesOnlyWhatExistsAndDeletesOnlyWhatIsNamed) {
    using namespace FileHelper;
    TestWorld game;
    const std::string folder = DataPath::GetDataPath("notes", true);
    ASSERT_TRUE(WriteFile("a longer text", {folder, "a", ".txt"}));
    // The parts in braces are joined to one path, here a.txt in the folder.
    ASSERT_TRUE(WriteFile("short", {folder + "/a", ".txt"}));
    // The folder named deep does not exist yet and is made by the copy.
    EXPECT_TRUE(CopyFile(folder + "/a.txt", folder + "/deep/b.txt"));
    EXPECT_EQ(ReadFile(folder + "/deep/b.txt"), "short");
    EXPECT_FALSE(CopyFile(folder + "/missing.txt", folder + "/c.txt"));
    EXPECT_EQ(ReadFile(folder + "/c.txt"), std::nullopt);

    DeleteDirectory("", false, true);
    // Given a file, the call means the folder that holds it. With the last flag false that folder
    // stays, as it is not empty, and with true below it goes with all its contents.
    DeleteDirectory(folder + "/a.txt", true, false);
    // Does nothing, since the path is a folder and not a file.
    DeleteFile(folder);
    EXPECT_EQ(ReadFile(folder + "/a.txt"), "short");
    DeleteDirectory(folder + "/a.txt", true, true);
    EXPECT_FALSE(platform().files().exists(folder));
}

TEST(PlayerprefsMg, KeepsOnlyAllowedKeys) {
    TestWorld game;
    auto& table = PlayerprefsMg::getInst();
    table.Set(PlayerprefsStr::OpenBuySkillInfo, 3);
    table.Set("other", 4);
    EXPECT_EQ(table.Get<int>(PlayerprefsStr::OpenBuySkillInfo), 3);
    // A value stored as an int is not converted. Asking for another type gives nothing.
    EXPECT_EQ(table.Get<float>(PlayerprefsStr::OpenBuySkillInfo), std::nullopt);
    EXPECT_EQ(table.Get<int>("other"), std::nullopt);
}

} // namespace
} // namespace tess
