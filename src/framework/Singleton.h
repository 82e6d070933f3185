#pragma once

#include "engine/scene/World.h"

namespace tess {

/// The base of a plain object that exists once in a game. The world makes it on first use and owns it, so a new
/// world starts with new ones. For the main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInst() { return world().service<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace tess
