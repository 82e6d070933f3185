/*
 * Formats event names at run time and passes them to the sender.
 */
#include "framework/seams/D_DataPointCtrl.h"

#include "platform/Log.h"

#include <fmt/format.h>

namespace tess {

void D_DataPointCtrl::send(DataPointMgr::Name name, fmt::format_args args) const {
    std::string filled;
    try {
        filled = fmt::vformat(name, args);
    } catch (const fmt::format_error& error) {
        // A name that does not fit its arguments is dropped, not thrown.
        log::problem("analytics event {}: {}", name, error.what());
        return;
    }
    if (sender)
        sender(filled);
}

} // namespace tess
