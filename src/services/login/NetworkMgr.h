#pragma once

#include "framework/SingletonOfMono.h"
#include "services/net/GameAction.h"
#include "services/net/NetTypes.h"

namespace tess {

enum class NetworkProcess { GetMasterServerIp = 0, Regist = 1, GetDivideServerIP = 2, Login = 3, LoginSuccess = 4 };

/// Logs in, in the background: asks the directory for the main server, has that register a new player or name a known
/// one's branch server, and logs in there. It takes one step a second, and repeats a step until it succeeds.
/// Nothing in the game waits for it.
class NetworkMgr : public SingletonOfMono<NetworkMgr> {
public:
    bool isLoginSucc = false;
    NetworkProcess curNetworkProcess = NetworkProcess::GetMasterServerIp;

    /// Without a directory endpoint nothing starts, and the game plays offline.
    void StartLogin();

    /// False for a server type that does not exist.
    static bool SendMessageToService(int actionId, const ActionParam& param, GameAction::Handler callback,
                                     NetServerType type);
    static bool IsConnectNetWork();

private:
    using Receiver = void (NetworkMgr::*)(const ActionResult&);

    Routine stepUntilLoggedIn();
    void runStep();
    Routine askDirectory();
    void sendLogin();
    void request(int actionId, const ActionParam& param, NetServerType type, Receiver receiver);
    void Receive_MS_Regist(const ActionResult& result);
    void Receive_GetDivideServerIP(const ActionResult& result);
    void Receive_BS_Login(const ActionResult& result);
    void moveOn(NetworkProcess next, std::string_view news);

    bool isWaitRespond = false;
    int awaitedActionId = 0;
};

} // namespace tess
