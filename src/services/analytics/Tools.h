#pragma once

#include <string>

namespace tess::Tools {

/// Sends an analytics event, with the player's state, to the branch server. It is what D_DataPointCtrl ends in.
/// While that server is unknown or the network is down, the event is logged as dropped: nothing is queued or retried.
void NormalGameRecord(const std::string& name);

} // namespace tess::Tools
