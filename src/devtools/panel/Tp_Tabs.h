#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// A tab with the switch "toggle_Free". While that is on, a purchase goes ahead on a short balance; the price is still
/// taken whenever the coins suffice. A tab fills itself when it is first shown.
class Tp_FreeTab : public UIBase {
protected:
    bool isFree() const;
};

class Tp_Fish : public Tp_FreeTab {
public:
    void start() override;
    void onBuyFishClick(int fishID) const;
};

class Tp_Land : public Tp_FreeTab {
public:
    void start() override;
    void onBuyLandClick(int landID) const;
};

class TP_Water : public Tp_FreeTab {
public:
    void start() override;
    void Refresh() const;
};

} // namespace tess
