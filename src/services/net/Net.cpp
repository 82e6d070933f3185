/*
 * Sends actions to the main and the branch server and brings the answers back to the callers. Send
 * picks a socket or HTTP by the server's address. An HTTP request runs as a routine of its own,
 * while socket answers are collected in update. Both ways meet in respondOrFail: a decoded reply
 * goes to the action's callback, and a failure goes through fail to NetErrorCallback.
 */
#include "services/net/Net.h"

#include "platform/Escaped.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/net/Fetch.h"

#include <stdexcept>

namespace tess {
namespace {

constexpr int kStatusWithOwnHandler = 10001;
// A late reply is a failure already, but it is waited for this long, so that a slow server is not asked twice at once.
constexpr double kHttpGiveUpTime = 90;
constexpr std::string_view kDecodeFailure = "Decode package fail.";

std::string unknownActionText(int actionId) {
    return fmt::format("Not found {0} of GameAction object.", actionId);
}

} // namespace

void Net::awake() {
    node().setName("Net");
    node().keepAcrossScenes();
}

void Net::Send(int actionId, GameAction::Handler callback, const ActionParam& param, NetServerType type,
               bool bShowLoading) {
    const bool toMain = type == NetServerType::MainServer;
    if (!toMain && type != NetServerType::BranchServer)
        return;
    Server& server = servers[toMain ? 0 : 1];
    const ServerAddresses& addresses = ServerAddresses::getInst();
    const std::string& address = toMain ? addresses.MasterSeverIP : addresses.BranchServerIP;
    // Set on each send, as the login learns the addresses only while the game runs.
    server.writer.SetUrl(address);

    std::optional<GameAction> action = ActionFactory::Create(actionId);
    // An id without a layout throws, whereas an unknown server type is silently ignored above.
    if (!action)
        throw std::invalid_argument(unknownActionText(actionId));
    action->Callback = std::move(callback);

    if (server.writer.IsSocket())
        SocketRequest(server, std::move(*action), param);
    else
        startRoutine(HttpRequest(*action, address, action->Send(server.writer, param), bShowLoading));
}

void Net::ReBuildHearbeat() {
    for (const Server& server : servers)
        if (server.connection)
            server.connection->ReBuildHearbeat();
}

// Takes at most one answer and one push per server in a call, so a burst is spread over several
// frames.
void Net::update() {
    for (const Server& server : servers) {
        if (!server.connection)
            continue;
        server.connection->ProcessTimeOut();
        if (std::optional<SocketPackage> package = server.connection->Dequeue())
            OnSocketRespond(*package);
        if (std::optional<NetReader> reader = server.connection->DequeuePush())
            OnPushCallback(*reader);
    }
}

void Net::onApplicationQuit() {
    for (const Server& server : servers)
        if (server.connection)
            server.connection->Close();
}

// The parameters are taken by value because the routine goes on after Send has returned.
Routine Net::HttpRequest(GameAction action, std::string url, std::string form, bool showLoading) {
    const double start = platform().clock().secondsSinceStart();
    if (showLoading)
        RequestNotify(Status::eStartRequest);
    // The qualified name is needed, as inside Net the plain one means this method.
    const tess::HttpRequest request{std::move(url), std::move(form)};
    HttpResponse response;
    co_await fetch(request, kHttpGiveUpTime, response);
    if (showLoading)
        RequestNotify(Status::eEndRequest);
    // An answer that comes within kHttpGiveUpTime but after OVER_TIME is turned into an error,
    // even if it has a body.
    if (platform().clock().secondsSinceStart() - start > OVER_TIME)
        response.error = kHttpOverTime;
    OnHttpRespond(action, response);
}

void Net::SocketRequest(Server& server, GameAction action, const ActionParam& param) {
    // The connection is made on first use. If the address gives none, the pointer stays null and
    // the next send tries again.
    if (!server.connection)
        server.connection = SocketConnect::forAddress(server.writer);
    if (server.connection)
        return server.connection->Send(std::move(action), param);

    const std::string message = "Url is error:" + server.writer.GetUrl();
    log::error("{}", log::escaped(message));
    fail(action, message);
}

// Checks from the outside in: transport, head, status, then the fields. The status and description
// are only read once the head has been parsed.
void Net::OnHttpRespond(const GameAction& action, const HttpResponse& response) {
    if (!response.error.empty())
        return fail(action, response.error);
    NetReader reader;
    if (!reader.pushNetStream(response.body))
        fail(action, NetReader::headFailureText(response.body.size()));
    else if (reader.StatusCode() != NETSUCCESS)
        fail(action, reader.Description());
    else
        respondOrFail(action, reader);
}

void Net::OnSocketRespond(SocketPackage& package) {
    // This status calls its own handler in addition to the usual handling below.
    if (package.ErrorCode == kStatusWithOwnHandler)
        NetErrorCodeCallback(package.ErrorCode);

    // Tested first, so that a timeout is reported with its own error type.
    if (package.ErrorCode == SocketPackage::kTimedOut)
        fail(package.Action, "timeout.", eNetError::eTimeOut);
    else if (package.ErrorCode < 0 || package.ErrorCode >= PackageHead::kNoHead)
        fail(package.Action, package.ErrorMsg);
    else
        respondOrFail(package.Action, package.Reader);
}

void Net::OnPushCallback(NetReader& reader) {
    if (reader.ActionId() == MessageDefine::Heartbeat)
        return;
    // The new action has no callback, so a push is shown to CommonCallback and decoded, but nobody
    // receives the result.
    if (const std::optional<GameAction> action = ActionFactory::Create(reader.ActionId()))
        OnRespond(*action, reader);
    else
        log::error("{}", unknownActionText(reader.ActionId()));
}

bool Net::OnRespond(const GameAction& action, NetReader& reader) const {
    // A reply that CommonCallback refuses is not decoded and so counts as a decode failure, which
    // for a request ends in fail.
    const bool isWanted = !CommonCallback || CommonCallback(reader);
    const std::optional<ActionResult> result = isWanted ? action.TryDecodePackage(reader) : std::nullopt;
    if (result)
        action.OnCallback(*result);
    else
        log::error("{}", kDecodeFailure);
    return result.has_value();
}

void Net::respondOrFail(const GameAction& action, NetReader& reader) {
    if (!OnRespond(action, reader))
        fail(action, std::string(kDecodeFailure));
}

void Net::fail(const GameAction& action, const std::string& message, eNetError type) {
    // The log gets the escaped text, the listeners the raw one.
    log::error("Net error:{0}-{1}", action.ActionId(), log::escaped(message));
    NetErrorCallback(type, action.ActionId(), message);
}

} // namespace tess
