#pragma once

#include "services/net/GameAction.h"
#include "services/net/NetReader.h"

#include <deque>
#include <memory>

namespace tess {

class MessageSocket;

/// A request over a socket, from its sending until its answer has been handed on.
struct SocketPackage {
    static constexpr int kSendFailed = -1;
    static constexpr int kTimedOut = -2;

    GameAction Action;
    int MsgId = 0;
    /// In seconds since the start, so that setting the clock times nothing out.
    double SendTime = 0;
    /// The reply's status, or one of the two above.
    int ErrorCode = 0;
    std::string ErrorMsg;
    NetReader Reader;
};

/// The socket to one server. It matches replies to requests by message id, and gives up on a request after 30 seconds.
/// It belongs to the main thread; the waiting is done by its MessageSocket.
class SocketConnect {
public:
    static constexpr double TimeOut = 30;
    static constexpr std::chrono::milliseconds HearInterval{10000};

    /// The writer is that of the same server, and outlives this.
    SocketConnect(NetWriter& writer, std::string host, std::uint16_t port);
    ~SocketConnect();

    /// For an address that is a host, ":" and a port; null for any other.
    static std::unique_ptr<SocketConnect> forAddress(NetWriter& writer);

    void Send(GameAction action, const ActionParam& param);

    /// Takes in what has arrived, and times out at most one request.
    void ProcessTimeOut();
    /// The oldest request that has been answered, has failed or has timed out.
    std::optional<SocketPackage> Dequeue();
    /// A reply that matched no request.
    std::optional<NetReader> DequeuePush() { return std::exchange(pushed, std::nullopt); }

    void ReBuildHearbeat();
    /// Connects now, and not only with the next request.
    void EnsureConnected();
    /// The next request connects again.
    void Close();

private:
    void PostSend(int msgId, std::string bytes);
    void takeInEvents();
    void onReply(std::string_view bytes);
    SocketPackage* answer(int msgId, int errorCode, std::string errorMsg);

    NetWriter* writer;
    std::string host;
    std::uint16_t port;
    std::unique_ptr<MessageSocket> socket;
    bool hasHeartbeat = false;
    std::deque<SocketPackage> sendList;
    std::deque<SocketPackage> receiveQueue;
    /// Only one waits here. The rest stay with the socket, which stops reading when a server floods it.
    std::optional<NetReader> pushed;
};

} // namespace tess
