#pragma once

#include "framework/SingletonOfMono.h"
#include "framework/resources/ObjectPool.h"

#include <string>

namespace tess {

/// The component on the root of a floating tap earning. It hands itself back to ObjectPoolMgr when it has faded.
class IClickEffect {
public:
    virtual ~IClickEffect() = default;
    virtual void show(const std::string& str, Vec3 pos) = 0;
};

/// The game's pools: the floating tap earning on a screen and in the tank, and the coin above a land.
/// An instance keeps its local pose as it moves in and out.
class ObjectPoolMgr : public SingletonOfMono<ObjectPoolMgr> {
public:
    void OpenClickEffect(Node* parent, Vec3 startPos, const std::string& str);
    void CloseClickEffect(Node& target);

    void OpenClickEffect_3D(Node* parent, Vec3 startPos, const std::string& str);
    void CloseClickEffect_3D(Node& target);

    /// Null when the template is missing.
    Node* OpenModeCoin(Node* parent);
    void CloseModeCoin(Node& target);

private:
    /// A pool is stocked when it is first drawn on.
    Node* open(std::string_view templatePath, Node* parent);

    ObjectPool pool;
};

} // namespace tess
