#pragma once

#include <string_view>

namespace tess {

/// What every event has, whatever it carries. An event is known by its address, so it cannot be copied.
class EventName {
public:
    constexpr explicit EventName(std::string_view name) : name(name) {}
    EventName(const EventName&) = delete;
    EventName& operator=(const EventName&) = delete;

    const std::string_view name;
};

/// An event of the bus and the type of its one argument, or none.
template <class Argument = void>
class Event : public EventName {
public:
    using EventName::EventName;
};

} // namespace tess
