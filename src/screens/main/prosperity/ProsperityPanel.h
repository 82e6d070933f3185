#pragma once

#include "framework/ui/ViewBase.h"
#include "screens/main/prosperity/ProsperityPanelInfo.h"

#include <vector>

namespace tess {

class Pr_ProsperityItem;
class RectTransform;

/// The stages of prosperity along a track that scrolls sideways, where their rewards are claimed.
class ProsperityPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

    /// Shows a bubble over a reward, until a release that comes a moment later.
    void showItemDes(const std::string& str, Node& target);

    void update() override;
    /// Has the track, the bar and the bubble scroll with the rows.
    void lateUpdate() override;

private:
    void onRegisterEvent() override;
    void makeRows(const Node& viewport);
    void RefreshAllItem() const;
    void placeItemDes() const;
    void showPorsperityValueTr();
    void onBackBtnClick();

    ProsperityPanelInfo panelInfo;
    std::vector<Handle<Pr_ProsperityItem>> curUSerPropserityItemLst;
    Handle<RectTransform> rect_ProsperityParent;
    Handle<RectTransform> rect_ProsperityParentBg;
    Handle<RectTransform> rect_ProsperityParentForward;
    Handle<Node> tr_Porsperity;
    Handle<Node> tr_ItemDes;
    Handle<Node> describedReward;
    TaskId hidePorsperityValueCor{};
    float delayCloseDesTimer = 0;
};

} // namespace tess
