/*
 * Runs the login as a small state machine. stepUntilLoggedIn wakes about once a second and, while
 * no answer is pending, lets runStep send the request for curNetworkProcess. Answers come back
 * through the Receive methods or inside askDirectory, and only a usable one calls moveOn.
 * isWaitRespond ties the two sides together: it is set before a step is sent and must be cleared
 * when the step ends, well or badly, or the login would stand still.
 */
#include "services/login/NetworkMgr.h"

#include "config/GameConfig.h"
#include "economy/AllDataMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "platform/Escaped.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/net/Fetch.h"
#include "services/net/Net.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kStepInterval = 1;
// While offline a pass takes 11 seconds, this wait and then kStepInterval, and the step is still
// tried in between.
constexpr float kOfflineWait = 10;
constexpr int kMobileType = 1;
// A new game begins its count of starts at 1 and then counts its own.
constexpr int kLastFirstStart = 2;

// Indexed by the value of NetworkProcess, so both must keep the same order: Login is 3 and gives
// "Login".
constexpr std::string_view kStepNames[] = {"GetMasterServerIp", "Regist", "GetDivideServerIP", "Login", "LoginSuccess"};

void logState(std::string_view state) {
    log::error("当前网络状态 =======>{}", state);
}

std::string asAscii(std::string bytes) {
    std::ranges::replace_if(
        bytes, [](char byte) { return static_cast<unsigned char>(byte) > 0x7F; }, '?');
    return bytes;
}

ActionParam deviceParam() {
    return {
        {"MobileType", kMobileType},
        {"GameType", GameConfig::GameType},
        {"RetailID", "Test"},
        {"ClientAppVersion", std::string(GameConfig::GameVersion)},
        {"DeviceID", platform().device().id},
        {"ScreenX", platform().screenSize().x},
        {"ScreenY", platform().screenSize().y},
    };
}

std::string textOf(const ActionResult& result, std::string_view key) {
    return result.GetText(key).value_or("");
}

} // namespace

TESS_COMPONENT(NetworkMgr);

void NetworkMgr::StartLogin() {
    if (ServerAddresses::getInst().HttpIP.empty())
        return log::info("No server is set, so the game plays offline");

    // Ends a loop that an earlier call started, so that two do not step the same state.
    stopAllRoutines();
    curNetworkProcess = NetworkProcess::GetMasterServerIp;
    isWaitRespond = false;
    // Failures of other actions, such as an analytics event, come through the same callback and
    // must not release the wait for the login step.
    Net::Instance().NetErrorCallback.connect(*this, [this](eNetError, int actionId, const std::string&) {
        if (actionId == awaitedActionId)
            isWaitRespond = false;
    });
    startRoutine(stepUntilLoggedIn());
}

bool NetworkMgr::SendMessageToService(int actionId, const ActionParam& param, GameAction::Handler callback,
                                      NetServerType type) {
    if (type != NetServerType::MainServer && type != NetServerType::BranchServer)
        return false;
    Net::Instance().Send(actionId, std::move(callback), param, type);
    return true;
}

bool NetworkMgr::IsConnectNetWork() {
    return platform().device().networkReachable;
}

Routine NetworkMgr::stepUntilLoggedIn() {
    while (true) {
        if (!IsConnectNetWork())
            co_await seconds(kOfflineWait);
        logState(kStepNames[static_cast<int>(curNetworkProcess)]);
        if (curNetworkProcess == NetworkProcess::LoginSuccess)
            co_return;
        // Sets the flag, and runs the step only if it was clear, so a slow answer does not bring a
        // second request.
        if (!std::exchange(isWaitRespond, true))
            runStep();
        co_await seconds(kStepInterval);
    }
}

void NetworkMgr::runStep() {
    switch (curNetworkProcess) {
    case NetworkProcess::GetMasterServerIp: startRoutine(askDirectory()); break;
    case NetworkProcess::Regist:
        request(MessageDefine::MS_Regist, deviceParam(), NetServerType::MainServer, &NetworkMgr::Receive_MS_Regist);
        break;
    case NetworkProcess::GetDivideServerIP:
        request(MessageDefine::MS_GetDivideServerIP, {{"Pid", AllDataMgr::getInst().PassportId}},
                NetServerType::MainServer, &NetworkMgr::Receive_GetDivideServerIP);
        break;
    case NetworkProcess::Login: sendLogin(); break;
    case NetworkProcess::LoginSuccess: break;
    }
}

// This step does not go through Net, so neither the error callback nor onAnswer clears the flag
// for it. It does so itself, before the early return. After an error or an empty body the state is
// unchanged, and the loop asks again.
Routine NetworkMgr::askDirectory() {
    ServerAddresses& addresses = ServerAddresses::getInst();
    const HttpRequest query{
        fmt::format("{}/environment.php?&UserOrigin={}&Version=1.0.0.0", addresses.HttpIP, GameConfig::UserOrigin)};
    HttpResponse response;
    co_await fetch(query, Net::OVER_TIME, response);
    isWaitRespond = false;
    if (!response.error.empty())
        log::error("{}", log::escaped(response.error));
    if (!response.error.empty() || response.body.empty())
        co_return;

    addresses.MasterSeverIP = asAscii(response.body);
    log::info("主控地址{}", log::escaped(addresses.MasterSeverIP));
    const AllDataMgr& player = AllDataMgr::getInst();
    // A known player only needs a branch server. Without a passport there is nothing to look one
    // up by, so that case registers too.
    if (!player.firstLogin && !player.PassportId.empty())
        moveOn(NetworkProcess::GetDivideServerIP, "获取主服Ip成功 转获取分服ip");
    else
        moveOn(NetworkProcess::Regist, "获取主服Ip成功 转注册");
    log::error("主服ip =======>{}", log::escaped(addresses.MasterSeverIP));
}

void NetworkMgr::sendLogin() {
    const AllDataMgr& player = AllDataMgr::getInst();
    ActionParam param = deviceParam();
    param.Set("Pid", player.PassportId);
    param.Set("Pwd", player.Password);
    param.Set("ServerID", ServerAddresses::getInst().BranchServerIP);
    param.Set("UserOrigin", std::string(GameConfig::UserOrigin));
    param.Set("mobilePhoneName", platform().device().name + "-" + platform().device().model);
    request(MessageDefine::BS_Login, param, NetServerType::BranchServer, &NetworkMgr::Receive_BS_Login);
    // With a count of 1 or 2 the event goes out once the login is sent, without waiting for the
    // answer; from 3 on it does not.
    if (player.loginNum <= kLastFirstStart)
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Game_First);
}

void NetworkMgr::request(int actionId, const ActionParam& param, NetServerType type, Receiver receiver) {
    log::info("{}", actionId);
    // Must be set before sending: a bad socket address makes Net report the failure before Send
    // returns, and the error callback compares this id.
    awaitedActionId = actionId;
    const auto onAnswer = [self = Handle(*this), receiver](int answeredId, const ActionResult& result) {
        log::info("收到消息 {}", answeredId);
        // Cleared before the receiver runs, so a reply that is unsuccessful, unusable or makes the
        // receiver throw leaves the step to be repeated.
        self->isWaitRespond = false;
        if (result.Success)
            std::invoke(receiver, *self, result);
    };
    SendMessageToService(actionId, param, onAnswer, type);
}

// The reply already names the branch server, so this path skips GetDivideServerIP. Without both
// passport and password the state stays at Regist.
void NetworkMgr::Receive_MS_Regist(const ActionResult& result) {
    AllDataMgr& player = AllDataMgr::getInst();
    player.PassportId = textOf(result, "_passportId");
    player.Password = textOf(result, "_password");
    ServerAddresses::getInst().BranchServerIP = textOf(result, "_serverIP");
    if (player.PassportId.empty() || player.Password.empty())
        return;
    player.firstLogin = false;
    moveOn(NetworkProcess::Login, "注册成功 转登陆");
}

// "NoRecord" is treated like an empty address: the state stays, and the loop asks again.
void NetworkMgr::Receive_GetDivideServerIP(const ActionResult& result) {
    const std::string& address = ServerAddresses::getInst().BranchServerIP = textOf(result, "ServerIP");
    if (address.empty() || address == "NoRecord")
        return;
    moveOn(NetworkProcess::Login, "获取分服ip成功 转登陆");
    log::error("分服ip =======>{}", log::escaped(address));
}

void NetworkMgr::Receive_BS_Login(const ActionResult& result) {
    const std::string userId = textOf(result, "UserID");
    const std::string passportId = textOf(result, "PassportId");
    // Either id is enough to count as logged in; with neither, the login is sent again.
    if (userId.empty() && passportId.empty())
        return;
    AllDataMgr::getInst().UserId = userId;
    // A reply that does not repeat the passport must not cost the player theirs.
    if (!passportId.empty())
        AllDataMgr::getInst().PassportId = passportId;
    moveOn(NetworkProcess::LoginSuccess, "登陆成功");
    isLoginSucc = true;
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Game_Enter);
}

void NetworkMgr::moveOn(NetworkProcess next, std::string_view news) {
    curNetworkProcess = next;
    logState(news);
}

} // namespace tess
