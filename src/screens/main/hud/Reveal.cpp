/*
 * Switches the main screen's widgets on as the tutorial introduces them, from one table that both
 * functions walk. CheckGuideShowUI() sets every listed widget, on or off, from the completed
 * steps; onGuideShowUIEvent() only adds those that carry the given code.
 */
#include "screens/main/hud/Reveal.h"

#include "engine/ui/Button.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/ui/UIBase.h"

namespace tess::Reveal {
namespace {

struct GatedWidget {
    std::string_view path;
    int step;
    int code;
    DataPointMgr::Name report = {};
};

// Several rows may share a code and then appear together: code 3 brings up both the prosperity
// display and the island button. A row without a report sends none.
constexpr GatedWidget kWidgets[]{
    {"Up", 1210, 1},
    {"Bottom", 1300, 2},
    {"Up/Prosperity", 1400, 3},
    {"Right/RightGroup/Btn_OrnamentGroup", 1400, 3, DataPointMgr::Story_icon_Appear},
    {"Right/RightGroup/Btn_Fish", 1600, 4, DataPointMgr::Buy_fish_icon_Appear},
    {"Right/RightGroup/Btn_Ornament", 11400, 5, DataPointMgr::Decora_icon_Appear},
    {"Skill/SkillItem_etc", 11200, 6},
    {"Left/LeftGroup/Btn_LeftToggle", kLastMainGuideStep, 7},
    {"Left/Btn_Build", kLastMainGuideStep, 7, DataPointMgr::Edit_icon_Appear},
    {"Left/Btn_Shop", kLastMainGuideStep, 7, DataPointMgr::Shop_Popup},
    {"Left/Btn_Camera", kLastMainGuideStep, 7},
};

} // namespace

void CheckGuideShowUI(const Node& bg) {
    for (const GatedWidget& widget : kWidgets)
        bg.child(widget.path).setActive(tutorial().IsCompleteGuide(widget.step));
}

void onGuideShowUIEvent(const Node& bg, int code) {
    for (const GatedWidget& widget : kWidgets) {
        if (widget.code != code)
            continue;
        Node& node = bg.child(widget.path);
        // Asked before the node is switched on, since afterwards activeSelf() would be true and no
        // button would play its entrance.
        const bool isNewButton = !node.activeSelf() && node.get<Button>();
        node.setActive(true);
        if (isNewButton)
            UIBase::playAtion(node);
        if (!widget.report.empty())
            D_DataPointCtrl::getInst().sendMessage(widget.report);
    }
}

} // namespace tess::Reveal
