#pragma once

#include "engine/math/Color.h"
#include "framework/ui/UIBase.h"

namespace tess {

class FingerUI;

/// The button that feeds the fish. The day's first feeding is free; each further one costs an ad, after a wait.
class FeedingEntry : public UIBase {
public:
    static void describe(Attributes& attributes);

    static bool isFree();

    void Init(FingerUI& screenFinger);
    /// Its screen calls this, since the button is inactive while it is folded away.
    void RefreshActivity();

private:
    void onActivityBtnClick();
    void onActivityReward();

    Color freeColor;
    Handle<FingerUI> finger;
};

} // namespace tess
