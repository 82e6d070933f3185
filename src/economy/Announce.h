#pragma once

#include "framework/events/EventManager.h"

namespace tess {

/// Raises an event on the game's bus.
template <class Event, class... Argument>
void announce(const Event& event, const Argument&... argument) {
    EventManager::getInst().TriggerEvent(event, argument...);
}

/// For the changes that touch both the tap earning and the earning of a second.
inline void announceBothEarnings() {
    announce(EventConst::onClickEarningUpdateEvent);
    announce(EventConst::onScendEarningUpdateEvent);
}

/// The bus, without the owner's listeners: binding twice must not make it listen twice.
template <class Owner>
EventManager& listenAfresh(const Owner* owner) {
    EventManager& bus = EventManager::getInst();
    bus.StopListening(owner);
    return bus;
}

} // namespace tess
