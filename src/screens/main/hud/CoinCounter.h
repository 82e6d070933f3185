#pragma once

#include "config/BigInt.h"
#include "framework/ui/UIBase.h"

namespace tess {

/// Shows the coins in its child "Text", and nods its child "Image" when they grow. A coin flight mutes it, to count it
/// up by itself; it is never muted when it is shown anew.
class CoinCounter : public UIBase {
public:
    /// Takes the event that says whether it is to follow the coins.
    void Init(const Event<bool>& followEvent);

private:
    void onRegisterEvent() override;
    void activeUpdataUserEarning(bool listening);
    void updateUserEarning();

    const Event<bool>* follow = nullptr;
    bool isEarningListening = false;
    BigInt shown;
};

} // namespace tess
