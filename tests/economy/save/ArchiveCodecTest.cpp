/*
 * Checks that archives survive the trip through the binary format and that bad streams end in a
 * FormatError. Decoded records are turned into JSON by AsJson and compared with a fixture or with
 * each other through Json::diff, whose empty patch means equality and whose entries otherwise name
 * the differing paths. JSON shows neither shared objects nor the order of a dictionary, so those
 * are checked separately. The last test goes through files and assets instead of the codec alone.
 */
#include "economy/save/NormalSerializaed.h"
#include "economy/save/SampleArchive.h"
#include "economy/save/VectorSerializers.h"
#include "engine/assets/Assets.h"
#include "support/SourceFolders.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tess {
namespace {

using Json = nlohmann::json;

/// Records as "AAAA.json" spells them.
struct AsJson {
    // The fallback for values that the JSON library converts by itself. The overloads below are
    // more specific and win over it, and they call each other recursively for nested values.
    template <class T>
    static Json of(const T& value) {
        return value;
    }
    // Decimal text keeps every digit, where a JSON number could not hold a value beyond 64 bits
    // exactly.
    static Json of(const BigInt& number) { return number.get_str(); }
    // Listed from the back, so {true, false} becomes [false, true].
    static Json of(const std::vector<bool>& stack) { return std::vector(stack.rbegin(), stack.rend()); }

    template <class T>
    static Json of(const Shared<T>& record) {
        // A null pointer becomes JSON null. A record that is referred to twice is spelled out
        // twice, and a cycle of records would never end.
        return record ? of(*record) : Json();
    }
    template <class T>
    static Json of(const std::optional<T>& value) {
        return value ? of(*value) : Json();
    }

    template <class T>
    static Json of(const std::vector<T>& list) {
        // Set explicitly, because a default Json is null and an empty list has to compare as [].
        Json json = Json::array();
        for (const T& element : list)
            json.push_back(of(element));
        return json;
    }

    template <class K, class V>
    static Json of(const Dictionary<K, V>& dictionary) {
        Json json = Json::object();
        // JSON keys must be text, so each key is dumped: 5 becomes "5", while a text key keeps its
        // quotes. The JSON object sorts its keys, which loses the dictionary's own order.
        for (const auto& entry : dictionary)
            json[of(entry.first).dump()] = of(entry.second);
        return json;
    }

    template <Record T>
    static Json of(const T& record) {
        Json json;
        forEachMember(record, [&](std::string_view name, const auto& member) { json[name] = of(member); });
        return json;
    }
};

void replaceAll(std::string& bytes, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
}

// Compares pointers, not contents: both lists must hold the very same row after decoding, or a
// change made through one would not be seen through the other.
bool sharesItsOrnamentRow(const Archive& archive) {
    return archive.curUserOrnamentInfoLst.at(0)->curOrnamentInfo == archive.curSaleOrnamentInfoLst.at(0);
}

TEST(ArchiveCodec, TheSampleReadsToItsValuesWhateverItsLibraryIsCalled) {
    const Json expected = Json::parse(Files().read(testsPath("fixtures/AAAA.json")).value());
    std::string renamed = sampleBytes();
    // Both names have nine letters, so the length prefixes of the strings in the stream stay
    // right.
    replaceAll(renamed, "Tessavine", "Elsewhere");

    for (const std::string& bytes : {sampleBytes(), renamed}) {
        const Shared<Archive> archive = decodeArchive(bytes);
        EXPECT_EQ(Json::diff(expected, AsJson::of(archive)), Json::array());
        EXPECT_TRUE(sharesItsOrnamentRow(*archive));
    }
}

TEST(ArchiveCodec, TheWriterDeclaresEveryClassAsTheSampleDoes) {
    const std::string sample = sampleBytes();
    const std::string written = encodeArchive(*decodeArchive(sample));
    const nrbf::Graph theirs(sample);
    const nrbf::Graph ours(written);

    EXPECT_EQ(ours.layouts().size(), theirs.layouts().size());
    // Exactly one match per layout rules out a class that is missing as well as one that is
    // declared twice; the order of declaration may differ.
    for (const nrbf::Layout& layout : theirs.layouts())
        EXPECT_EQ(std::ranges::count(ours.layouts(), layout), 1) << layout.type.name;
}

TEST(ArchiveCodec, AnArchiveWithEveryListFilledSurvivesUnchanged) {
    const Shared<Archive> archive = decodeArchive(sampleBytes());
    archive->curUserBuffInfoLst.push_back(std::make_shared<UserBuffInfo>());
    // The first number does not fit in 32 bits. The keys are out of ascending order on purpose, so
    // that a container that sorts them would fail the check below.
    archive->curLimitedTimeShopItemDic = {{2010, 63'900'000'000}, {-1, -1}};
    archive->curFirstOrnamentInfoLst = archive->curUserOrnamentInfoLst;
    // The format stores string lengths in groups of seven bits, and 20,000 is above 16,383, so
    // this length takes three bytes.
    archive->UserId = std::string(20'000, 'u');
    int key = 0;
    // These lie around the limits of a signed 32-bit number and go on to 2^32 and -2^64, so both
    // short and multi-word forms are written and read.
    for (const char* digits :
         {"0", "-1", "2147483647", "-2147483647", "2147483648", "-2147483648", "4294967296", "-18446744073709551616"})
        archive->curOrnamentTypeMutiplyDic[key++] = BigInt(digits);

    const Shared<Archive> loaded = decodeArchive(encodeArchive(*archive));
    EXPECT_EQ(Json::diff(AsJson::of(archive), AsJson::of(loaded)), Json::array());
    EXPECT_EQ(loaded->curLimitedTimeShopItemDic, archive->curLimitedTimeShopItemDic) << "the order is kept";
    EXPECT_TRUE(sharesItsOrnamentRow(*loaded));
}

struct Before {
    int a = 1;
    std::vector<std::string> dropped{"x"};
    BigInt b = 2;
    TESS_RECORD(Pair, a, dropped, b)
};

// Stored under the same name as Before, with the members in another order and one left out.
// Reading skips the surplus member, while the opposite direction throws because "dropped" is not
// in the stream.
struct After {
    BigInt b;
    int a = 0;
    TESS_RECORD(Pair, b, a)
};

TEST(ArchiveCodec, MembersAreMatchedByNameAndNoneMayBeMissing) {
    const Shared<After> after = nrbf::deserialize<After>(nrbf::serialize(Before{}));
    EXPECT_EQ(after->a, 1);
    EXPECT_EQ(after->b, 2);
    EXPECT_THROW(nrbf::deserialize<Before>(nrbf::serialize(After{})), nrbf::FormatError);
}

TEST(ArchiveCodec, HostileAndCutStreamsAreRefused) {
    const Files files;
    const std::vector<Path> cases = files.list(testsPath("fuzz/cases"));
    // Without any case the loop would check nothing and still pass.
    ASSERT_FALSE(cases.empty());
    for (const Path& file : cases)
        EXPECT_THROW(decodeArchive(files.read(file).value()), nrbf::FormatError) << file;

    const std::string sample = sampleBytes();
    // Starts at 1 because the whole sample is valid, and samples the lengths in steps of 211 to
    // keep the test quick.
    for (std::size_t lost = 1; lost <= sample.size(); lost += 211)
        EXPECT_THROW(decodeArchive(sample.substr(0, sample.size() - lost)), nrbf::FormatError) << lost;
}

// The text is stored once and referred to 10,000 times, so a small stream would unfold into 100
// million characters. The reader has to refuse it by its unfolded size, hence the check for
// "larger" in the message.
TEST(ArchiveCodec, OneTextReferredToOverAndOverCannotFillTheMemory) {
    const std::string text(10'000, 't');
    constexpr std::int32_t kCount = 10'000;
    nrbf::Writer out;
    const std::string bytes = out.write([&](std::int32_t id) {
        out.beginInstance(nrbf::Form<std::vector<std::string>>::layout(), id);
        out.reference([&](std::int32_t arrayId) {
            out.beginArray(nrbf::stringType(), kCount, arrayId);
            for (int index = 0; index < kCount; ++index)
                out.sharedReference(&text, [&](std::int32_t textId) { out.string(text, textId); });
        });
        nrbf::write(out, kCount);
        nrbf::write(out, kCount);
    });

    nrbf::Reader in(bytes);
    EXPECT_THAT([&] { nrbf::read<std::vector<std::string>>(in, in.root()); },
                testing::ThrowsMessage<nrbf::FormatError>(testing::HasSubstr("larger")));
}

TEST(NormalSerializaed, ReplacesALongerFileAndLoadsOnlyTheRightType) {
    const TestWorld game;
    const std::string folder = platform().dataFolder() / "new";
    const Vector3Serializer point{1, 2, 3};

    ASSERT_TRUE(NormalSerializaed::Save(Archive{}, folder, "thing"));
    ASSERT_TRUE(NormalSerializaed::Save(point, folder, "thing"));
    // The file must equal the short record exactly; a tail left over from the longer archive would
    // show here.
    EXPECT_EQ(platform().files().read(folder + "/thing.bytes"), nrbf::serialize(point));
    EXPECT_EQ(NormalSerializaed::Load<Vector3Serializer>(folder, "thing", false)->V3(), point.V3());
    EXPECT_EQ(NormalSerializaed::Load<Vector2IntSerializer>(folder, "thing", false), nullptr);

    // With true the record comes from the assets, where the name is completed with ".bytes";
    // nothing is provided yet, so the result is null.
    EXPECT_EQ(NormalSerializaed::Load<Vector3Serializer>("Data/point", true), nullptr);
    assets().provide("Data/point.bytes", nrbf::serialize(point));
    EXPECT_NE(NormalSerializaed::Load<Vector3Serializer>("Data/point", true), nullptr);
}

} // namespace
} // namespace tess
