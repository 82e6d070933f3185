/*
 * Pins the request text that NetWriter builds, the replies that NetReader accepts and the JSON of
 * EventSubKV against literal values. The reader tests pass a body to replyWith, which puts a valid
 * header and length before it, and then read the fields in the order of their bytes.
 */
#include "services/analytics/EventSubKV.h"
#include "services/net/GameAction.h"
#include "services/net/NetReader.h"
#include "services/net/NetWriter.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using namespace std::string_literals;

std::string replyWith(const std::string& body) {
    // Status 0, RmId 7, a description whose length of -1 reads as empty text, ActionId, StrTime:
    // the reader takes them in this order.
    const std::string rest = bytesOf(0) + bytesOf(7) + bytesOf(-1) + bytesOf(21002) + counted("noon") + body;
    // The length counts its own four bytes.
    return bytesOf(static_cast<int>(rest.size() + 4)) + rest;
}

// The signatures were worked out with md5sum.
TEST(Wire, ARequestIsSignedAndEscapedTwice) {
    NetWriter writer;
    writer.SetUrl("http://host/game");
    // The value is escaped alone, then again with the whole text: & becomes %26, then %2526.
    EXPECT_EQ(ActionFactory::Create(21002)->Send(writer, {{"deviceid", "a b&c鱼"}}),
              "d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d21002%26DeviceID%3da%2bb%2526c%25e9%25b1%25bc"
              "%26sign%3db7c04bdb60a633a45cc0a7883e693849");

    // With this URL a length precedes the text: 0x5a, or 90 bytes, without its own four. MsgId
    // goes on to 2, and the absent string adds no parameter.
    writer.SetUrl("HTTP:80");
    writer.writeInt32("n", -5);
    writer.writeString("absent", std::nullopt);
    EXPECT_EQ(writer.PostData(),
              "\x5a\0\0\0?d=MsgId%3d2%26Sid%3d%26Uid%3d0%26St%3d%26n%3d-5%26sign%3db8e1b6c355242c29b64629f5ad1dbf9e"s);
}

TEST(Wire, AReplyMustBeAsLongAsItSays) {
    const std::string reply = replyWith(counted("鱼") + "\0\0\1\2"s);
    NetReader reader;
    ASSERT_TRUE(reader.pushNetStream(reply));
    EXPECT_EQ(std::tuple(reader.RmId(), reader.Description(), reader.ActionId(), reader.StrTime()),
              std::tuple(7, "", 21002, "noon"));
    EXPECT_EQ(reader.readString(), "鱼");
    EXPECT_EQ(reader.ReverseInt(), 258);
    EXPECT_EQ(reader.readString(), "") << "past the end";

    // The last case has a true total of 16, but its description claims 1 << 30 bytes.
    for (const std::string& broken :
         {""s, reply + "x", reply.substr(0, 30), bytesOf(16) + bytesOf(0) + bytesOf(7) + bytesOf(1 << 30)}) {
        EXPECT_FALSE(reader.pushNetStream(broken));
        EXPECT_EQ(reader.StatusCode(), 10000);
    }
}

TEST(Wire, RecordsAreSkippedToTheirEndButNeverOutOfTheBody) {
    NetReader reader;
    // The size 12 counts itself, so the record holds 1 and 2, and recordEnd passes over the unread
    // 2.
    reader.pushNetStream(replyWith(bytesOf(12) + bytesOf(1) + bytesOf(2) + bytesOf(3)));
    ASSERT_TRUE(reader.recordBegin());
    EXPECT_EQ(reader.getInt(), 1);
    reader.recordEnd();
    EXPECT_EQ(reader.getInt(), 3);

    // INT_MAX is cut to the body. A size of 5 leaves one byte in the record and three after it,
    // too few for an int either way.
    for (const int size : {INT_MAX, INT_MIN, -100, 5}) {
        reader.pushNetStream(replyWith(bytesOf(size) + bytesOf(1)));
        reader.recordBegin();
        EXPECT_EQ(reader.getInt(), size == INT_MAX ? 1 : 0);
        reader.recordEnd();
        EXPECT_EQ(reader.getInt(), 0);
    }
}

TEST(Wire, TheSnapshotWritesNumbersAsADoubleCanReadThem) {
    // 2^53 + 1 has no exact double and is quoted; 2^60 has one and stays a bare number.
    const EventSubKV snapshot{
        .Qua = 3, .Prs = (1LL << 53) + 1, .Coin = "1.00K", .Money = 0.1F, .TapClick = 1LL << 60, .Lang = "en"};
    EXPECT_EQ(snapshot.toJson(),
              R"({"Qua":3,"Prs":"9007199254740993","Dia":0,"Coin":"1.00K","Money":0.1,"Tap":"","Udeco":0,"Ufish":0,)"
              R"("Odeco":0,"Ofish":0,"Ndeco":0,"Nfish":0,"TapClick":1152921504606846976,"Lang":"en",)"
              R"("CreateDate":null,"LoginDate":null,"LastLoginDate":null})");
}

} // namespace
} // namespace tess
