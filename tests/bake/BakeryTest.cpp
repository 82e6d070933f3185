/*
 * Tests repeated baking in a temporary folder laid out like a project, with a small copying baker.
 * The fixture bakes once before each test, so a test starts from finished assets and a ledger,
 * changes some files and bakes again over the same paths. The outcome is read from the report and
 * from the assets themselves.
 */
#include "bake/shell/Bakery.h"

#include "bake/shell/BakeError.h"
#include "bake/shell/SourceFiles.h"
#include "platform/Folders.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

namespace fs = std::filesystem;

/// A baker that copies each text of content/ into the assets, and fails afterwards when the text is "bad".
class Baking : public testing::Test {
protected:
    Baking() {
        put("tools/bake/copy/Copy.cpp", "code");
        put("content/texts/a.txt", "one");
        put("content/texts/b.txt", "two");
        run();
    }

    void put(const std::string& path, std::string_view text) const { writeWithFolders(root / path, text); }
    std::string asset(const std::string& path) const { return readSource(root / "assets" / path); }

    BakeReport run() const {
        const std::array bakers{Baker{"copy", copyJobs}};
        return bake(bakers, {root, root / "assets", root / "ledger"});
    }

    static std::vector<BakeJob> copyJobs(const fs::path& content) {
        std::vector<BakeJob> jobs;
        for (const fs::path& file : sourcesIn(content / "texts"))
            jobs.push_back({file.filename(), {file}, [file](BakeOutput& output) {
                                // Written before the throw, so that a failing job has already
                                // produced output when it stops.
                                output.write(file.filename(), readSource(file));
                                if (readSource(file) == "bad")
                                    throw BakeError(file, 1, "no good");
                            }});
        return jobs;
    }

    // Must stay declared before root, which is initialised from its path.
    TemporaryFolder folder;
    fs::path root = folder.path();
};

TEST_F(Baking, OnlyAChangeOfContentOrCodeOrALostAssetBakesAgain) {
    // The same text written again is no change.
    put("content/texts/a.txt", "one");
    EXPECT_EQ(run().baked, 0);
    put("content/texts/a.txt", "uno");
    EXPECT_EQ(run().baked, 1);
    EXPECT_EQ(asset("a.txt"), "uno");
    fs::remove(root / "assets/b.txt");
    EXPECT_EQ(run().baked, 1);
    // The baker's code counts as a source of both its jobs, hence 2.
    put("tools/bake/copy/Copy.cpp", "better code");
    EXPECT_EQ(run().baked, 2);
}

TEST_F(Baking, AHandMadeFileTakesThePlaceOfTheBakedOneUntilItIsRemoved) {
    put("content/resources/a.txt", "by hand");
    put("assets/a.txt", "by hand");
    run();
    EXPECT_EQ(asset("a.txt"), "by hand");
    // The copy in the assets stays behind, and the next run has to put the baked text in its
    // place.
    fs::remove(root / "content/resources/a.txt");
    run();
    EXPECT_EQ(asset("a.txt"), "one");
}

TEST_F(Baking, AFailedJobStopsNoOtherAndIsNotTakenForDone) {
    put("content/texts/a.txt", "bad");
    put("content/texts/b.txt", "due");
    EXPECT_THAT(run().errors, testing::ElementsAre(testing::HasSubstr("a.txt:1: no good")));
    EXPECT_EQ(asset("b.txt"), "due");
    // This is the text of the first bake again. Whatever the failed run left behind, the asset
    // must end up matching it.
    put("content/texts/a.txt", "one");
    EXPECT_THAT(run().errors, testing::IsEmpty());
    EXPECT_EQ(asset("a.txt"), "one");
}

TEST_F(Baking, AnAssetGoesWithItsSource) {
    fs::remove(root / "content/texts/a.txt");
    run();
    EXPECT_FALSE(fs::exists(root / "assets/a.txt"));
    EXPECT_EQ(asset("b.txt"), "two");
}

} // namespace
} // namespace tess
