#pragma once

#include "config/Record.h"
#include "screens/panels/function/catalogue/FunctionItemBase.h"

namespace tess {

struct OrnamentInfo;

/// The card of a catalogue ornament. Buying pays nothing: it starts a preview, which is paid for when it is confirmed.
class Shop_OrnamentScroll_Item : public FunctionItemBase {
public:
    void Init(const Shared<OrnamentInfo>& info, int index);

    /// Does nothing while the card is far out of view. It catches up when it comes back.
    void Refresh() override;
    void setCanRefresh(bool value);
    int ownedCount() const override;

    const Shared<OrnamentInfo>& CurInfo() const { return curInfo; }
    /// From the next refresh, the land condition is named by a size from 1 to 3. Any other leaves its name.
    void updateLock_LandSize(int size);
    void showSelect() const { child("SelectTr").setActive(true); }
    void hideSelect() const { child("SelectTr").setActive(false); }

private:
    bool& showDianFlag() const override;
    std::string conditionText(const std::string& name, int owned, int required) const override;
    void showState(State state) const override;
    void normalCreate() override;

    void InitCondition();
    void onBuyOrnament();

    Shared<OrnamentInfo> curInfo;
    bool canRefresh = true;
};

} // namespace tess
