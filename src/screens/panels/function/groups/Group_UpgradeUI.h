#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "framework/ui/UIBase.h"

#include <vector>

namespace tess {

class Text;
struct UserOrnamentGroupInfo;

/// The part of an island's row that shows what it piles up and sells its levels. Two quick taps bring out a button for
/// ten levels or a hundred, if the player could afford more than that; it slides back when the tapping stops.
class Group_UpgradeUI : public UIBase {
public:
    static constexpr int kTen = 10;
    static constexpr int kHundred = 100;

    /// `level` is the text that the trails fly to, and `afterUpgrade` runs when it has risen.
    void Init(const Shared<UserOrnamentGroupInfo>& group, Text& level, Action afterUpgrade);

    /// The button for 1, 10 or 100 levels.
    Button& button(int levels) const;
    /// Ends the trails.
    void ClearFxGo();

private:
    void onRegisterEvent() override;
    void onUnRegisterEvent() override;
    void updateLanguage() override { onUpgradeRefreshEvent(); }

    void onUpgradeRefreshEvent() const;
    void showOffer(int levels, const BigInt& nextEarning, const BigInt& price) const;
    void onUpgradeClick(int levels);
    void ShowUpdateFx(const Node& from);

    void upgradeAnimEvent();
    void upgradeAnimOpen();
    Routine upgradeAnimClose();
    void tuckAway(int levels) const;

    Shared<UserOrnamentGroupInfo> userOrnamentGroupInfo;
    Handle<Text> txt_Lv;
    Action onUpgraded;
    std::vector<Handle<Node>> fxLst;

    /// The real time of a tap that waits for its second; 0 for none.
    double lastClickTime = 0;
    bool isCloseBtn = true;
    Handle<Button> revealed;
    TaskId hiding{};
};

} // namespace tess
