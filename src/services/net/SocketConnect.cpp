/*
 * Tracks the requests sent over one socket until each has an outcome. Send puts a request on
 * sendList; a reply, a failed send or a timeout moves it through answer to receiveQueue, from
 * which Dequeue takes it. Events are read only in ProcessTimeOut, so it must be called regularly,
 * and DequeuePush must empty pushed before more are read.
 */
#include "services/net/SocketConnect.h"

#include "platform/Escaped.h"
#include "platform/Log.h"
#include "platform/Parsing.h"
#include "platform/Platform.h"
#include "platform/net/MessageSocket.h"
#include "services/net/NetWriter.h"

#include <algorithm>

namespace tess {

SocketConnect::SocketConnect(NetWriter& writer, std::string host, std::uint16_t port)
    : writer(&writer), host(std::move(host)), port(port) {}

// Defined here, where MessageSocket is a complete type, as unique_ptr needs to delete it.
SocketConnect::~SocketConnect() = default;

std::unique_ptr<SocketConnect> SocketConnect::forAddress(NetWriter& writer) {
    const std::vector<std::string_view> parts = splitText(writer.GetUrl(), ':');
    const auto port = parts.size() == 2 ? exactNumber<std::uint16_t>(parts[1]) : std::nullopt;
    return port ? std::make_unique<SocketConnect>(writer, std::string(parts[0]), *port) : nullptr;
}

void SocketConnect::Send(GameAction action, const ActionParam& param) {
    // The text being built carries the counter less one: 7 when MsgId() gives 8. It is read before
    // action.Send gets the writer.
    const int msgId = writer->MsgId() - 1;
    std::string bytes = action.Send(*writer, param);
    // Listed even if PostSend then finds no network, so that the request ends by timeout.
    // Appending keeps the oldest in front.
    sendList.push_back({std::move(action), msgId, platform().clock().secondsSinceStart()});
    PostSend(msgId, std::move(bytes));
}

void SocketConnect::EnsureConnected() {
    // No request has this id, and the socket connects for any send, also one of no bytes.
    constexpr int kNoRequest = 0;
    PostSend(kNoRequest, {});
}

void SocketConnect::PostSend(int msgId, std::string bytes) {
    if (!platform().device().networkReachable)
        return;

    if (!socket)
        socket = std::make_unique<MessageSocket>(host, port, HearInterval);
    // Once per connection, as Close and the Closed event clear the flag. The caller's bytes are
    // already built, so the heartbeat can use the same writer.
    if (!std::exchange(hasHeartbeat, true))
        ReBuildHearbeat();
    socket->send(msgId, std::move(bytes));
}

void SocketConnect::ProcessTimeOut() {
    // Events come first, so that a reply taken in now beats the time limit.
    takeInEvents();
    if (!sendList.empty() && platform().clock().secondsSinceStart() - sendList.front().SendTime > TimeOut)
        answer(sendList.front().MsgId, SocketPackage::kTimedOut, "TimeOut");
}

std::optional<SocketPackage> SocketConnect::Dequeue() {
    if (receiveQueue.empty())
        return std::nullopt;
    SocketPackage package = std::move(receiveQueue.front());
    receiveQueue.pop_front();
    return package;
}

void SocketConnect::ReBuildHearbeat() {
    if (socket)
        socket->setHeartbeat(GameAction({MessageDefine::Heartbeat}).Send(*writer, {}));
}

void SocketConnect::Close() {
    socket.reset();
    hasHeartbeat = false;
}

void SocketConnect::takeInEvents() {
    using Kind = MessageSocket::Event::Kind;
    // Stops at a push, which the next one would overwrite.
    while (socket && !pushed) {
        const std::optional<MessageSocket::Event> event = socket->poll();
        if (!event)
            return;
        switch (event->kind) {
        case Kind::Received: onReply(event->text); break;
        case Kind::SendFailed:
            if (const SocketPackage* package = answer(event->ticket, SocketPackage::kSendFailed, event->text))
                log::warning("Socket send actionId: {} error{}", package->Action.ActionId(), event->text);
            break;
        case Kind::Closed:
            log::info("{}", event->text);
            hasHeartbeat = false;
            break;
        }
    }
}

void SocketConnect::onReply(std::string_view bytes) {
    NetReader reader;
    reader.pushNetStream(bytes);
    log::info("Socket receive ok, revLen:{}, actionId:{}, msgId:{}, error:{}{}, packLen:{}", bytes.size(),
              reader.ActionId(), reader.RmId(), reader.StatusCode(), log::escaped(reader.Description()),
              reader.Buffer().size());
    // An unreadable reply has the message id 0, and one that comes after its timeout finds no
    // request, so both are kept as pushes.
    if (SocketPackage* package = answer(reader.RmId(), reader.StatusCode(), reader.Description()))
        package->Reader = std::move(reader);
    else
        pushed = std::move(reader);
}

SocketPackage* SocketConnect::answer(int msgId, int errorCode, std::string errorMsg) {
    const auto waiting = std::ranges::find(sendList, msgId, &SocketPackage::MsgId);
    if (waiting == sendList.end())
        return nullptr;
    // Leaving sendList means that a second answer to the same id finds nothing.
    SocketPackage& package = receiveQueue.emplace_back(std::move(*waiting));
    sendList.erase(waiting);
    package.ErrorCode = errorCode;
    package.ErrorMsg = std::move(errorMsg);
    return &package;
}

} // namespace tess
