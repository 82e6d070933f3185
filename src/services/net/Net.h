#pragma once

#include "engine/core/Signal.h"
#include "framework/SingletonOfMono.h"
#include "services/net/NetTypes.h"
#include "services/net/NetWriter.h"
#include "services/net/SocketConnect.h"

#include <array>

namespace tess {

struct HttpResponse;

/// Sends actions to the main or the branch server, over HTTP or a socket as its address asks, and hands each answer to
/// its callback in a later frame. A request that fails is logged and goes to NetErrorCallback, never to its callback.
class Net : public SingletonOfMono<Net> {
public:
    static constexpr int NETSUCCESS = 0;
    /// An HTTP reply that takes longer than this, in seconds, counts as a failure.
    static constexpr double OVER_TIME = 30;

    enum class Status { eStartRequest = 0, eEndRequest = 1 };

    static Net& Instance() { return getInst(); }

    /// Throws for an action id that ActionFactory does not know.
    void Send(int actionId, GameAction::Handler callback, const ActionParam& param, NetServerType type,
              bool bShowLoading = false);

    void ReBuildHearbeat();

    /// The start and the end of an HTTP request that was sent with bShowLoading.
    Signal<Status> RequestNotify;
    Signal<eNetError, int /*actionId*/, const std::string& /*message*/> NetErrorCallback;
    /// Hears of a socket reply with the status 10001, which is reported as a failure as well.
    Signal<int> NetErrorCodeCallback;
    /// Sees each reply before its action does. Returning false fails the request.
    std::function<bool(NetReader&)> CommonCallback;

    void awake() override;
    void update() override;
    void onApplicationQuit() override;

private:
    struct Server {
        NetWriter writer;
        std::unique_ptr<SocketConnect> connection;
    };

    Routine HttpRequest(GameAction action, std::string url, std::string form, bool showLoading);
    void SocketRequest(Server& server, GameAction action, const ActionParam& param);
    void OnHttpRespond(const GameAction& action, const HttpResponse& response);
    void OnSocketRespond(SocketPackage& package);
    void OnPushCallback(NetReader& reader);
    bool OnRespond(const GameAction& action, NetReader& reader) const;
    void respondOrFail(const GameAction& action, NetReader& reader);
    void fail(const GameAction& action, const std::string& message, eNetError type = eNetError::eConnectFailed);

    std::array<Server, 2> servers;
};

} // namespace tess
