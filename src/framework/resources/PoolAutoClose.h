#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace tess {

/// Calls back after some game time, unless its node is deactivated first: for handing a pooled instance back.
class PoolAutoClose : public Component {
public:
    void Init(float delayTime, std::function<void()> onOver) {
        overCallBack = std::move(onOver);
        startRoutine(wait(delayTime));
    }

private:
    Routine wait(float delayTime) {
        co_await seconds(delayTime);
        if (const auto callBack = overCallBack)
            callBack();
    }

    std::function<void()> overCallBack;
};

} // namespace tess
