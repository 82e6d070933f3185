#pragma once

#include "config/Record.h"
#include "screens/panels/function/catalogue/FunctionItemBase.h"

namespace tess {

struct FishInfo;

/// The card of a fish. Its button asks the tank for the fish, which takes the price and closes the panel. It takes
/// presses in every state, since analytics count those that buy nothing too.
class Fish_FishItem : public FunctionItemBase {
public:
    void Init(const Shared<FishInfo>& info, int index);

    void Refresh() override;
    int ownedCount() const override;
    const Shared<FishInfo>& CurFishInfo() const { return curFishInfo; }

    /// Whether this fish is offered for an ad.
    bool IsAdsCreate() const { return isAdsCreate; }
    void setIsAdsCreate(bool value);

private:
    void onUnRegisterEvent() override { closeDian(); }
    void updateLanguage() override;
    bool& showDianFlag() const override;
    void showState(State state) const override;
    void normalCreate() override;

    void adsCreate();
    void onAdWatched();

    Shared<FishInfo> curFishInfo;
    bool isAdsCreate = false;
};

} // namespace tess
