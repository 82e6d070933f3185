/*
 * Answers the game's requests, each connection in a loop of its own on its own thread. serve()
 * receives a request, has it parsed, passes it to answer() and sends the result back by the
 * transport it came by. answer() turns away what is not signed, then chooses by action; the
 * accounts and the report are used under its lock.
 */
#include "server/GameServer.h"

#include "platform/net/Bytes.h"
#include "platform/net/Gzip.h"
#include "server/Transports.h"
#include "services/net/GameAction.h"

#include <fmt/core.h>

namespace tess::server {
namespace {

constexpr int kBadRequest = 10000;
constexpr int kNotAdmitted = 10001;

} // namespace

GameServer::GameServer(Options options)
    : options_(std::move(options)), accounts_(options_.accountsFile), listener_(options_.port) {
    // Started in the body, when all members are built, because clients may be served from here on.
    listener_.serve([this](Connection& connection) { serve(connection); });
}

void GameServer::serve(Connection& connection) {
    // Left only by an exception, such as the NetworkError for a client that has gone.
    while (true) {
        const Incoming incoming = receiveRequest(connection);
        if (incoming.via == Via::HttpGet) {
            // A GET for anything else gets an empty answer, and neither kind is reported.
            connection.send(
                wrapAnswer(incoming.via, incoming.text.starts_with("/connect/environment.php?") ? gameAddress() : ""));
            continue;
        }
        const std::string reply = answer(Request::parse(incoming.text));
        connection.send(wrapAnswer(incoming.via, options_.packReplies ? gzip(reply) : reply, options_.packReplies));
    }
}

std::string GameServer::answer(const Request& request) {
    const std::scoped_lock lock(mutex_);
    if (!request.isSigned)
        return refuse(request, kBadRequest, "bad signature");

    switch (request.actionId) {
    case MessageDefine::Heartbeat: options_.report("heartbeat"); return request.reply("");
    case MessageDefine::MS_Regist: {
        const Accounts::Credentials account = accounts_.create();
        options_.report("register " + account.passport);
        return request.reply(counted(account.passport) + counted(account.password) + counted(gameAddress()));
    }
    case MessageDefine::MS_GetDivideServerIP:
        options_.report("look-up " + request.field("Pid"));
        return request.reply(counted(accounts_.knows(request.field("Pid")) ? gameAddress() : "NoRecord"));
    case MessageDefine::BS_Login: return logIn(request);
    case MessageDefine::BS_NormalStatusRecord:
        options_.report(fmt::format("event {} {}", request.field("EventId"), request.field("EventSubJson")));
        return request.reply("");
    default: return refuse(request, kBadRequest, "unknown action");
    }
}

std::string GameServer::logIn(const Request& request) {
    const std::string passport = request.field("Pid");
    // Only a stored passport passes this, and those are not empty, so substr(1) below cannot
    // throw.
    if (!accounts_.admits({passport, request.field("Pwd")}))
        return refuse(request, kNotAdmitted, "wrong passport or password");

    options_.report("login " + passport);
    const std::string time = counted(timeText());
    // Passport P12ab becomes user U12ab.
    const std::string userId = counted("U" + passport.substr(1));
    const std::string noText = counted("");
    const std::string zero = bytesOf(0);
    // The values carry no names, so their order is the format.
    return request.reply(time + noText + userId + zero + time + zero + counted(passport) + noText + noText + noText);
}

std::string GameServer::refuse(const Request& request, int status, std::string_view reason) const {
    options_.report(fmt::format("refused {}: {}", request.actionId, reason));
    // A refusal is an ordinary reply with a status other than 0; the connection stays open.
    return request.reply("", status, reason);
}

std::string GameServer::gameAddress() const {
    return options_.useSocket ? listener_.address() : "http://" + listener_.address() + "/game";
}

} // namespace tess::server
