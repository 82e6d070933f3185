#include "services/analytics/Tools.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/analytics/EventSubKV.h"
#include "services/net/Net.h"

namespace tess::Tools {

void NormalGameRecord(const std::string& name) {
    // Also for an event that is dropped: counting what is unlocked refreshes the saved findings of the catalogue rows.
    const EventSubKV snapshot = EventSubKV::ofPlayer();
    if (ServerAddresses::getInst().BranchServerIP.empty())
        return log::info("无分服IP地址");
    if (!platform().device().networkReachable)
        return log::info("无网络");

    log::info("当前埋点信息{}", name);
    log::info("{}", MessageDefine::BS_NormalStatusRecord);
    Net::Instance().Send(MessageDefine::BS_NormalStatusRecord, nullptr,
                         {{"EventId", name}, {"EventSubJson", snapshot.toJson()}}, NetServerType::BranchServer);
}

} // namespace tess::Tools
