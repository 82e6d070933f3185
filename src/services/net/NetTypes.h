#pragma once

#include "framework/Singleton.h"

#include <string>

namespace tess {

enum class NetServerType { MainServer = 1, BranchServer = 2 };
enum class eNetError { eConnectFailed = 0, eTimeOut = 1 };

/// Where the servers are. Each address is empty until it is known, and lasts for one run of the game.
struct ServerAddresses : Singleton<ServerAddresses> {
    /// The directory endpoint, which the player gives with --server.
    std::string HttpIP;
    /// The directory names the main server, and that names the player's branch server.
    std::string MasterSeverIP;
    std::string BranchServerIP;
};

} // namespace tess
