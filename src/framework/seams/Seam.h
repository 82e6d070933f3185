#pragma once

#include "engine/scene/World.h"

#include <type_traits>

namespace tess {

/// Holds what answers for an interface through which a lower layer calls an upper one. Until something is plugged
/// in, the interface's own operations answer, and they are harmless.
template <class Interface>
struct Seam {
    Interface unplugged;
    Interface* current = &unplugged;
};

template <class Interface>
Interface& plugged() {
    return *world().service<Seam<Interface>>().current;
}

/// `plug<ITutorial>(NoviceGuideMgr::getInst())`. What is plugged in must live as long as the world.
template <class Interface>
void plug(std::type_identity_t<Interface>& implementation) {
    world().service<Seam<Interface>>().current = &implementation;
}

} // namespace tess
