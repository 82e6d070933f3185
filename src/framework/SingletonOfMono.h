#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace tess {

/// The base of a component that exists once in a game. getInst() gives the one on an active node, or else makes one on
/// a new node, which goes with its scene: a manager that must outlast a scene switch is listed in the start scene,
/// under the game manager.
template <class T>
class SingletonOfMono : public Component {
public:
    static T& getInst() {
        Handle<T>& instance = world().service<Slot>().instance;
        if (!instance)
            instance = world().find<T>();
        if (!instance)
            instance = Node::create("(singleton)" + typeName(typeid(T))).add<T>();
        return *instance;
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace tess
