/*
 * Follows the save file through reading, saving, pausing and quitting, with a file layer whose
 * steps can be made to fail. Most tests put bytes in place, call start() to read them and bind the
 * function that fills the archive, then look at the files and notices left behind. The common rule
 * is that existing bytes are never lost: a failed save leaves them alone, and a save that cannot
 * be played is moved aside before a new one takes its place.
 */
#include "economy/save/ArchiveMgr.h"

#include "economy/save/SampleArchive.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Keyring.h"
#include "support/FaultyFiles.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Step = FaultyFiles::Step;

class SaveFile : public testing::Test {
protected:
    /// Reads the file, and from then on saves what was read.
    Archive& start() {
        // Called to fill the archive when it is saved. It changes the time alone, so whatever a
        // test sets in the returned archive is what gets written.
        manager.fillArchive = [](Archive& archive) {
            archive.lastOfflineTime = GameDataUtils::getCurDayTotalSeconds();
        };
        return *manager.ReadArchive();
    }

    std::string bytesOf(const std::string& name) const {
        // A missing file reads as "none", which keeps it apart from an empty one.
        return files.read(platform().dataFolder() / name).value_or("none");
    }

    SaveFile() {
        // The first text is the Chinese one, the second the English one, and {0} takes the file
        // name.
        static_cast<GameExcelCfg&>(ResourcesMgr::getInst()).languageData.languageAllData = {
            {90020, {"旧文件保存为 {0}。", "The old file is kept as {0}."}},
            {90021, {"存档 {0} 不会被保存。", "{0} will not be saved."}},
        };
    }

    // Declared first, so it is built before the members below, which already use the platform, and
    // destroyed after them.
    TestWorld game;
    FaultyFiles& files = FaultyFiles::install();
    ArchiveMgr& manager = ArchiveMgr::getInst();
    const Path file = platform().dataFolder() / "AAAA";
};

TEST_F(SaveFile, WithoutOneTheGameIsNewAndThePreferencesGo) {
    platform().preferences().setString("lastLoginDate", "20260304");
    EXPECT_EQ(start().loginNum, 1);
    EXPECT_FALSE(platform().preferences().has("lastLoginDate"));
    EXPECT_THAT(platform().takeNotices(), ElementsAre());
}

TEST_F(SaveFile, NothingIsWrittenBeforeTheLiveStateIsBound) {
    manager.Init();
    // No fillArchive is set here, so quitting must not leave a file of default values behind.
    manager.onApplicationQuit();
    EXPECT_FALSE(files.exists(file));
}

TEST_F(SaveFile, AFailingStepLeavesTheOldSaveWhole) {
    const std::string old = encodeArchive(*playableSample());
    files.write(file, old);
    start().curUserDiamond = 77;

    // Whichever step fails, SaveArchive reports false and the file keeps its old bytes. The
    // changed diamonds stay in memory, so the save that succeeds afterwards still stores 77.
    for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
        files.failing = step;
        EXPECT_FALSE(manager.SaveArchive());
        // Compared inside EXPECT_TRUE, so a failure does not print the binary contents.
        EXPECT_TRUE(bytesOf("AAAA") == old);
    }
    files.failing = Step::None;
    EXPECT_TRUE(manager.SaveArchive());
    EXPECT_EQ(start().curUserDiamond, 77);
}

TEST_F(SaveFile, OneThatCannotBePlayedIsKeptUnderANameOfItsOwn) {
    const auto without = [](void (*damage)(Archive&)) {
        const Shared<Archive> archive = playableSample();
        damage(*archive);
        return encodeArchive(*archive);
    };
    // The first two cannot be decoded at all. The others are encoded properly and decode again, so
    // they have to be caught by a check of their contents; pop_back, for instance, takes away the
    // skill with id 3 that playableSample added last.
    const std::vector<std::string> damaged{
        "",
        sampleBytes().substr(0, 9000),
        without([](Archive& archive) { archive.curUserGuideInfo = nullptr; }),
        without([](Archive& archive) { archive.curUserFishInfoLst[0]->curFishInfo = nullptr; }),
        without([](Archive& archive) { archive.curUserTreasureBoxInfo->curUserTB_LandInfo = nullptr; }),
        without([](Archive& archive) { archive.curUSerSkillInfoLst.pop_back(); }),
        without([](Archive& archive) {
            archive.curSaleOrnamentInfoLst[0]->buyBaseValue = {1, 2'000'000'000};
        }),
    };

    // Each round overwrites the good save of the round before, starts a new game and must be able
    // to save again.
    for (const std::string& bytes : damaged) {
        files.write(file, bytes);
        EXPECT_EQ(start().loginNum, 1);
        EXPECT_THAT(platform().takeNotices(), ElementsAre(HasSubstr("AAAA.damaged-")));
        EXPECT_TRUE(manager.SaveArchive());
    }
    // Checked after all rounds, so that a later file that took the name of an earlier one would be
    // noticed. Numbers run from 1 to 7.
    for (std::size_t index = 0; index < damaged.size(); ++index)
        EXPECT_TRUE(bytesOf(fmt::format("AAAA.damaged-{}", index + 1)) == damaged[index]) << index;
}

TEST_F(SaveFile, OneThatCannotBeMovedIsNotOverwritten) {
    files.write(file, "damaged");
    files.failing = Step::Rename;
    start();
    // The file layer works again, yet saving stays refused, since the unreadable file still lies
    // under the save's name and would be replaced.
    files.failing = Step::None;

    EXPECT_FALSE(manager.SaveArchive());
    EXPECT_EQ(bytesOf("AAAA"), "damaged");
    EXPECT_THAT(platform().takeNotices(), ElementsAre(HasSubstr("will not be saved")));
}

TEST_F(SaveFile, ThePlayerHearsOfOneInTheChosenLanguageOrElseTheSystems) {
    struct Case {
        const char* system;
        int chosen;
        const char* told;
    };
    // A chosen language wins over the system's. Without a choice, both Chinese variants give
    // Chinese and French falls back to English.
    for (const auto& [system, chosen, told] : {
             Case{"ChineseSimplified", LanguageMgr::kNotChosen, "旧文件保存为"},
             Case{"ChineseTraditional", LanguageMgr::kNotChosen, "旧文件保存为"},
             Case{"French", LanguageMgr::kNotChosen, "The old file is kept as"},
             Case{"ChineseSimplified", LanguageMgr::kEnglish, "The old file is kept as"},
             Case{"English", LanguageMgr::kChinese, "旧文件保存为"},
         }) {
        // Both settings must be in place before start(), because the notice is worded while the
        // file is read.
        platform().device().language = system;
        LanguageMgr::getInst().languageId = chosen;
        files.write(file, "damaged");
        start();
        EXPECT_THAT(platform().takeNotices(), ElementsAre(AllOf(HasSubstr(told), HasSubstr("AAAA.damaged-"))))
            << system << " " << chosen;
    }
}

TEST_F(SaveFile, APasswordInItMovesToAnOwnerOnlyFile) {
    const Shared<Archive> old = playableSample();
    old->Password = "open sesame";
    files.write(file, encodeArchive(*old));

    // The password cannot be moved while writing fails, but it must stay available and reach its
    // own file once writing works again.
    files.failing = Step::Write;
    start();
    EXPECT_EQ(manager.storedPassword(), "open sesame");
    files.failing = Step::None;
    manager.SaveArchive();

    using std::filesystem::perms;
    EXPECT_EQ(Keyring::load("password"), "open sesame");
    EXPECT_EQ(status(platform().dataFolder() / "password.secret").permissions(),
              perms::owner_read | perms::owner_write);
    // The archive saved after the move must no longer contain the text.
    EXPECT_EQ(bytesOf("AAAA").find("sesame"), std::string::npos);

    manager.storePassword("");
    EXPECT_EQ(Keyring::load("password"), "");
}

TEST_F(SaveFile, PausingSavesAndAShortAbsenceOpensNothing) {
    std::vector<std::string> events;
    D_DataPointCtrl::getInst().sender = [&](const std::string& name) { events.push_back(name); };
    start();

    world().notifyPause(true);
    // The time is stamped during the save and the clock has not advanced yet, so equality shows
    // that the pause itself wrote the file.
    EXPECT_EQ(decodeArchive(bytesOf("AAAA"))->lastOfflineTime, GameDataUtils::getCurDayTotalSeconds());
    platform().clock().advance(299);
    world().notifyPause(false);
    // The one event comes from the pause; returning after 299 seconds adds none.
    EXPECT_THAT(events, ElementsAre("Game_Exit"));
}

} // namespace
} // namespace tess
