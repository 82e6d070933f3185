#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/ViewBase.h"
#include "screens/main/hud/TapEarning.h"

namespace tess {

class Animation;
class FeatureButtons;
class FingerUI;
class Text;

/// The display over the tank. It shows the money, turns taps on the water into coins, and starts its widgets, each of
/// which keeps itself up to date for as long as it is shown.
class MainScenePanel : public PanelBase, public IMainScenePanel {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    /// Hides it at once: what takes its place brings an entrance of its own.
    void CloseView(const ViewData& data) override;

    void onFollowTargetEvent(bool isFollowing) override;

    /// One tap at a point of the screen.
    void onClickEarningClick(Vec2 mousePos, TapEarning::Source clickIndex);
    /// Writes over the coin counter, until the coins next change.
    void refreshEarning(const std::string& text);

    // What the tutorial and the hint finger point at.
    Button& Btn_OrnamentGroup() const;
    Button& Btn_Fish() const;
    Button& Btn_Ornament() const;
    Button& Btn_Activity() const;
    Button& Btn_LevelUpX1() const;

    void update() override;

private:
    void onRegisterEvent() override;
    void initWidgets();
    void showEntrance(bool isPlayAnim);
    void updateSecondEarning();
    void updateDiamond();
    void onScendUpdateEvent();
    void onSaveChangeClick();
    void autoClick();

    Handle<Animation> anim;
    Handle<Node> tr_Bg;
    Handle<Node> tr_Tips;
    Handle<Node> tr_SecondEarning;
    Handle<Text> txt_SecondEarningUp;
    Handle<Text> txt_Diamond;
    Handle<FeatureButtons> featureButtons;
    Handle<FingerUI> mS_FingerUI;
    bool activeFlag = false;
    bool isActiveClickEarning = true;
    float autoClickDurationTimer = 0;
};

} // namespace tess
