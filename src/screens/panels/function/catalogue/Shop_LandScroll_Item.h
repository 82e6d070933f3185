#pragma once

#include "config/Record.h"
#include "screens/panels/function/catalogue/FunctionItemBase.h"

namespace tess {

struct LandInfo;

/// The card of a catalogue land. Buying pays nothing: it starts a preview, which is paid for when it is confirmed.
class Shop_LandScroll_Item : public FunctionItemBase {
public:
    void Init(const Shared<LandInfo>& info, int landIndex);

    void Refresh() override;
    int ownedCount() const override;
    const Shared<LandInfo>& CurInfo() const { return curInfo; }

private:
    bool& showDianFlag() const override;
    void showState(State state) const override;
    void normalCreate() override;

    Shared<LandInfo> curInfo;
};

} // namespace tess
