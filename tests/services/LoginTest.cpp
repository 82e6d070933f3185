/*
 * Plays the login and the requests beneath it against servers that run inside the test on their
 * own threads. A test starts a GameServer or a Listener with a handler, points the game at it
 * through ServerAddresses, and steps frames with playUntil until the awaited result is in. A login
 * fetches a directory by HTTP GET, asks the address given there for a game server, and logs in on
 * that one, so one handler can play all three by answering with its own address. Tests of
 * OverEachTransport run once by HTTP and once by socket.
 */
#include "Allocations.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/LogFile.h"
#include "platform/net/Bytes.h"
#include "platform/net/Gzip.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MessageSocket.h"
#include "server/GameServer.h"
#include "server/Transports.h"
#include "services/analytics/Tools.h"
#include "services/login/NetworkMgr.h"
#include "services/net/Net.h"
#include "support/EconomyFixture.h"

namespace tess {
namespace {

using namespace server;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// What a server's threads have seen.
class Record {
public:
    void add(const std::string& line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
    }

    // Returns a copy made under the lock, so the caller can look through it while server threads
    // go on adding.
    std::vector<std::string> all() {
        const std::scoped_lock lock(mutex);
        return lines;
    }

    // Takes no lock itself, because all does and a std::mutex must not be locked twice by one
    // thread. It matches beginnings, so counting event finds both Game_First and Game_Enter.
    long count(std::string_view start) {
        return std::ranges::count_if(all(), [start](const std::string& line) { return line.starts_with(start); });
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

class Online : public EconomyFixture {
protected:
    // The sender and the directory are in place before StartLogin runs. The directory is an HTTP
    // address even when the game server is reached by socket.
    static NetworkMgr& startLogin(const std::string& directory) {
        D_DataPointCtrl::getInst().sender = Tools::NormalGameRecord;
        ServerAddresses::getInst().HttpIP = directory;
        NetworkMgr::getInst().StartLogin();
        return NetworkMgr::getInst();
    }

    /// Runs the game about a hundred times as fast as the network, for at most an hour of its time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition) {
        // 14400 frames of 0.25 s are 3600 s for the game, and with 2 ms of sleep each they last at
        // least 28.8 s in reality. The condition is tested before each frame, so one that already
        // holds costs none.
        for (int frame = 0; frame < 14400 && !condition(); ++frame) {
            device.beginFrame(0.25);
            game->frame(0.25F);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, because the last frame may be the one that met it.
        return condition();
    }

    // A member of the fixture, so it outlives the servers that tests keep as local variables and
    // whose threads write to it.
    Record seen;
};

class OverEachTransport : public Online, public testing::WithParamInterface<bool> {
protected:
    static bool useSocket() { return GetParam(); }
    static std::string addressOf(const Listener& listener) {
        return (useSocket() ? "" : "http://") + listener.address();
    }
};
INSTANTIATE_TEST_SUITE_P(, OverEachTransport, testing::Bool(),
                         [](const auto& info) { return info.param ? "Socket" : "Http"; });

TEST_P(OverEachTransport, ANewPlayerRegistersAndAReturningOneLooksUp) {
    const GameServer server(
        {.useSocket = useSocket(), .packReplies = true, .report = [this](auto line) { seen.add(line); }});
    // Added before the login, so the Game_Enter event has to carry the new balance.
    data().AddDiamond(7);
    startLogin(server.directoryUrl());
    ASSERT_TRUE(playUntil([&] { return seen.count("event") == 2; }));
    // A copy, because it is compared again after the restart.
    const std::string passport = data().PassportId;
    EXPECT_THAT(seen.all(), testing::UnorderedElementsAre(
                                "register " + passport, "login " + passport, StartsWith("event Game_First {"),
                                AllOf(StartsWith("event Game_Enter {"),
                                      HasSubstr(fmt::format(R"("Dia":{},)", data().curUserDiamond)))));

    restart();
    const NetworkMgr& login = startLogin(server.directoryUrl());
    ASSERT_TRUE(playUntil([&] { return login.isLoginSucc; }));
    EXPECT_THAT(seen.all(), Contains("look-up " + passport));
    // The record still holds the first run, so a count of 1 means that the second login did not
    // register again.
    EXPECT_EQ(seen.count("register"), 1);
}

// One bad way to answer a login. An entry serves both transports, since bytes is told through Via
// how the request came in and can wrap its answer to match.
struct Hostility {
    const char* name;
    /// What to send in answer to a login. The connection is closed afterwards if it hangs up.
    std::function<std::string(const Request&, Via)> bytes;
    bool hangsUp = false;
};

// Answers that are broken in their outer form, such as the length of -1, are returned raw; those
// that are wrong inside go through wrapAnswer. The one cut off at 70 bytes cannot be complete, as
// its 99 letters alone are longer.
std::vector<Hostility> hostilities() {
    // Zeros pack to a small fraction of their size, so this passes the limit, by one byte, only
    // when it is unpacked. The lambda that sends it holds its own copy, because the list outlives
    // this variable.
    const std::string bomb = gzip(std::string(kLargestMessage + 1, '\0'));
    return {
        {"silent", [](auto&, Via) { return ""; }},
        {"closing at once", [](auto&, Via) { return ""; }, true},
        {"closing mid-frame",
         [](auto& request, Via via) { return wrapAnswer(via, request.reply(std::string(99, 'x'))).substr(0, 70); },
         true},
        {"garbage", [](auto&, Via via) { return wrapAnswer(via, "\xFF\xFE what?"); }},
        {"negative length", [](auto&, Via) { return bytesOf(-1) + "rest"; }},
        {"oversized", [](auto&, Via via) { return wrapAnswer(via, std::string(kLargestMessage + 1, 'x')); }},
        {"gzip bomb", [bomb](auto&, Via via) { return wrapAnswer(via, bomb, true); }},
        {"negative count", [](auto& request, Via via) { return wrapAnswer(via, request.reply(bytesOf(-9))); }},
        {"empty success", [](auto& request, Via via) { return wrapAnswer(via, request.reply("")); }},
        {"status 10001", [](auto& request, Via via) { return wrapAnswer(via, request.reply("", 10001)); }},
        {"error status",
         [](auto& request, Via via) {
             // One letter with its length in front, used for each string of the reply, with two
             // zeros as numbers among them. The error status thus comes with values, which must
             // not be taken for a login.
             const std::string text = counted("x");
             return wrapAnswer(via, request.reply(text + text + text + bytesOf(0) + text + bytesOf(0) + text, 5));
         }},
        {"redirect to a file",
         [](auto&, Via) { return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"; }},
    };
}

TEST_P(OverEachTransport, AHostileServerLeavesTheLoginRetrying) {
    for (const Hostility& hostility : hostilities()) {
        SCOPED_TRACE(hostility.name);
        Listener listener;
        listener.serve([&](Connection& connection) {
            // A connection can carry several requests, so this goes on until an answer that is
            // meant to hang up.
            for (bool goesOn = true; goesOn;) {
                const Incoming incoming = receiveRequest(connection);
                const Request request = Request::parse(incoming.text);
                if (incoming.via == Via::HttpGet) {
                    // The directory answer and the one below it both lead back to this listener,
                    // so the login arrives here too.
                    connection.send(wrapAnswer(incoming.via, addressOf(listener)));
                } else if (request.actionId == MessageDefine::MS_GetDivideServerIP) {
                    connection.send(wrapAnswer(incoming.via, request.reply(counted(addressOf(listener)))));
                } else if (request.actionId == MessageDefine::BS_Login) {
                    // Noted before the answer goes out, together with the passport that the client
                    // sent.
                    seen.add(hostility.name + (" to " + request.field("Pid")));
                    connection.send(hostility.bytes(request, incoming.via));
                    goesOn = !hostility.hangsUp;
                }
            }
        });
        // Each case begins with a restarted game, so the player's data is set after this and not
        // before.
        restart();
        data().firstLogin = false;
        data().PassportId = "mine";
        const NetworkMgr& login = startLogin("http://" + listener.address());

        // A second login shows that the client got over the first bad answer instead of waiting on
        // it or giving up. The case's name is part of the line because all cases write to the same
        // record.
        ASSERT_TRUE(playUntil([&] { return seen.count(hostility.name + std::string(" to mine")) >= 2; }));
        EXPECT_FALSE(login.isLoginSucc);
        EXPECT_EQ(data().PassportId, "mine");
    }
    // What a server does wrong is no problem of the game's own, so none may have been logged in
    // any of the cases.
    EXPECT_THAT(log::problems(), testing::IsEmpty());
}

TEST_P(OverEachTransport, WhatAServerSaysKeepsToItsLineOfTheLog) {
    Listener listener;
    listener.serve([&](Connection& connection) {
        for (;;) {
            const Incoming incoming = receiveRequest(connection);
            // The directory request gets a proper answer. Whatever follows is refused with status
            // 5 and a message that contains a line break.
            connection.send(wrapAnswer(incoming.via, incoming.via == Via::HttpGet
                                                         ? addressOf(listener)
                                                         : Request::parse(incoming.text).reply("", 5, "no\nforged")));
        }
    });
    const TemporaryFolder folder;
    const Path file = folder.path() / "tessavine.log";
    // Optional, so that it can be closed before the last read. It is declared after the folder, so
    // it is also closed before the folder goes if the test stops early.
    std::optional<LogFile> logFile(std::in_place, folder.path(), false);
    startLogin("http://" + listener.address());
    // The file may not be there yet, hence the fallback. Waiting for the escaped form makes sure
    // that the message did reach the log; without it the last check could pass on a log that never
    // had it.
    ASSERT_TRUE(playUntil([&] { return Files().read(file).value_or("").find("no\\nforged") != std::string::npos; }));
    logFile.reset();

    EXPECT_THAT(Files().read(file).value(), Not(HasSubstr("\nforged")));
}

TEST(HttpClient, UnpacksAPackedReplyOnItsOwnThread) {
    const std::string words = "packed " + std::string(1000, 'x');
    const std::string bomb = gzip(std::string(kLargestMessage + 1, '\0'));
    Listener listener;
    listener.serve([&](Connection& connection) {
        const Incoming incoming = receiveRequest(connection);
        connection.send(wrapAnswer(incoming.via, incoming.text == "/bomb" ? bomb : gzip(words), true));
    });
    HttpClient client;
    // Unpacking makes the body anew, so a caller's thread that only waits for the reply and reads it allocates nothing.
    const auto fetched = [&](const std::string& path) {
        const auto exchange = client.start({"http://" + listener.address() + path});
        // Read after start, whose own allocations do not matter. Threads of the client and the
        // server allocate during the wait, so the count has to be that of this thread alone.
        const std::size_t before = allocationCount();
        // 1000 waits of 10 ms give the reply about 10 s. After that the pointer is still null and
        // an error of the test's own is returned.
        for (int wait = 0; wait < 1000 && !exchange->response(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const HttpResponse* response = exchange->response();
        // Compared before the response is returned, because returning it copies the body, which
        // allocates.
        EXPECT_EQ(allocationCount(), before) << path;
        return response ? *response : HttpResponse{.error = "no response"};
    };

    const HttpResponse unpacked = fetched("/words");
    EXPECT_EQ(std::tie(unpacked.error, unpacked.body), std::tuple("", words));
    EXPECT_EQ(fetched("/bomb").error, "the reply cannot be unpacked");
}

TEST_F(Online, ALoginThatDoesNotRepeatThePassportSucceedsAndKeepsIt) {
    Listener listener;
    listener.serve([&](Connection& connection) {
        const Incoming incoming = receiveRequest(connection);
        const Request request = Request::parse(incoming.text);
        const std::string address = "http://" + listener.address();
        // A login is answered with three strings, of which the third becomes the user id. The
        // passport is not among them, so the client has to keep the one it sent. Other requests
        // get the listener's address.
        const std::string values =
            request.actionId == MessageDefine::BS_Login ? counted("") + counted("") + counted("77") : counted(address);
        connection.send(wrapAnswer(incoming.via, incoming.via == Via::HttpGet ? address : request.reply(values)));
    });
    data().PassportId = "mine";
    const NetworkMgr& login = startLogin("http://" + listener.address());
    ASSERT_TRUE(playUntil([&] { return login.isLoginSucc; }));
    EXPECT_EQ(data().UserId, "77");
    EXPECT_EQ(data().PassportId, "mine");
}

TEST_P(OverEachTransport, AnAddressThatLeadsNowhereIsAFailure) {
    // It is never told to serve, so no request sent to its address is answered.
    const Listener refusing;
    for (const std::string& address :
         {addressOf(refusing), std::string(useSocket() ? "a:1:2" : "file:///etc/passwd#http")}) {
        restart();
        ServerAddresses::getInst().MasterSeverIP = address;
        std::vector<eNetError> errors;
        Net::Instance().NetErrorCallback.connect([&](eNetError type, int, auto&) { errors.push_back(type); });
        Net::Instance().Send(
            17002, [](int, auto&) { FAIL(); }, {{"Pid", "p"}}, NetServerType::MainServer);
        ASSERT_TRUE(playUntil([&] { return !errors.empty(); }));
        EXPECT_THAT(errors, testing::ElementsAre(eNetError::eConnectFailed)) << address;
        // The callback refers to errors, which ends with this pass of the loop, so it has to be
        // removed first.
        Net::Instance().NetErrorCallback.clear();
    }
    // Here the caller learns of it at once by an exception, not through NetErrorCallback some
    // frames later.
    EXPECT_THROW(Net::Instance().Send(12345, nullptr, {}, NetServerType::MainServer), std::invalid_argument);
}

TEST_F(Online, RepliesOutOfOrderAndInPiecesReachTheirOwnRequests) {
    Listener listener;
    listener.serve([](Connection& connection) {
        // Both requests are read before either is answered, and then the second is answered first.
        const Request first = Request::parse(receiveRequest(connection).text);
        const Request second = Request::parse(receiveRequest(connection).text);
        for (const Request& request : {second, first})
            for (const char byte : counted(request.reply(counted(request.field("Pid") + request.field("MsgId"))))) {
                // Single bytes with pauses between them make the client put each reply together
                // from many pieces, including the length in front.
                connection.send({&byte, 1});
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
    });
    ServerAddresses::getInst().MasterSeverIP = listener.address();
    std::vector<std::string> answers;
    for (const std::string pid : {"a", "b"})
        Net::Instance().Send(
            17002, [&, pid](int, auto& result) { answers.push_back(pid + " got " + *result.GetText("ServerIP")); },
            {{"Pid", pid}}, NetServerType::MainServer);
    ASSERT_TRUE(playUntil([&] { return answers.size() == 2; }));
    // Each reply repeats the Pid and MsgId of its request. So b3 reaching b shows that replies are
    // matched by their id and not by the order in which they come.
    EXPECT_THAT(answers, testing::ElementsAre("b got b3", "a got a1")) << "the heartbeat takes the id 2";
}

TEST_F(Online, TheServerChecksSignaturesAndAnswersHeartbeats) {
    const GameServer server({.report = [this](auto line) { seen.add(line); }});
    const std::string url = server.directoryUrl();
    MessageSocket socket("localhost", std::stoi(url.substr(url.rfind(':') + 1)), std::chrono::milliseconds(5));
    NetWriter writer;
    writer.SetUrl("socket:1");
    socket.setHeartbeat(GameAction({MessageDefine::Heartbeat}).Send(writer, {}));
    // Unescaped, the query reads MsgId=1&actionId=21002&sign=00. The signature is wrong on
    // purpose, and the server has to name the action it refuses.
    socket.send(1, counted("?d=MsgId%3d1%26actionId%3d21002%26sign%3d00"));

    ASSERT_TRUE(playUntil([&] { return seen.count("heartbeat") >= 2; }));
    EXPECT_THAT(seen.all(), Contains("refused 21002: bad signature"));
}

} // namespace
} // namespace tess
