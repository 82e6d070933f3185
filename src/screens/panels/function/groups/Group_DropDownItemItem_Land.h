#pragma once

#include "screens/panels/function/groups/Group_DropDownItemItem.h"

namespace tess {

/// The first slot of an island: its land, which makes room for fish.
class Group_DropDownItemItem_Land : public Group_DropDownItemItem {
public:
    void Refresh() override;

private:
    Item InitItem() override;
    void showState() const override;
    void createPreview(bool isFree) override;
    void adsClick() override;
};

} // namespace tess
