#pragma once

#include "framework/Singleton.h"
#include "framework/seams/DataPointMgr.h"

#include <fmt/core.h>

#include <functional>
#include <string>

namespace tess {

/// Where every layer reports what the player does. Reporting never fails towards the caller.
class D_DataPointCtrl : public Singleton<D_DataPointCtrl> {
public:
    /// Fills the name's placeholders with the arguments, which are integers or texts, and sends the event.
    template <class... Args>
    void sendMessage(DataPointMgr::Name name, const Args&... args) const {
        send(name, fmt::make_format_args(args...));
    }

    /// Takes the finished name, adds the player's state and sends both. While there is none, events are dropped.
    std::function<void(const std::string& name)> sender;

private:
    void send(DataPointMgr::Name name, fmt::format_args args) const;
};

} // namespace tess
