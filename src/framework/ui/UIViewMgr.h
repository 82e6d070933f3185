#pragma once

#include "framework/SingletonOfMono.h"
#include "framework/seams/RewardFlight.h"
#include "framework/ui/UIViewConfig.h"
#include "framework/ui/ViewData.h"
#include "framework/ui/ViewName.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tess {

class ViewBase;

/// The question of a yes/no dialog, already localised, and what each answer does.
struct CheckTipsView_Open {
    std::string str;
    std::function<void()> yesEvent;
    std::function<void()> noEvent;
};

/// The owner of every screen. It sits on the UI root, "UICanvas", which outlasts scene switches.
///
/// A view is opened by its name in ViewName. It is made from its template at the first opening, kept while it is
/// closed, and destroyed by a release or a scene switch. An overlay (toast, dialog, reward flight) is a new instance
/// each time, and destroys itself. Whatever cannot be done is logged and answered with null.
class UIViewMgr : public SingletonOfMono<UIViewMgr> {
public:
    static void Init();

    Node* OpenPanel(std::string_view panelName, const ViewData& data = {});
    Node* OpenPopout(std::string_view popoutName, const ViewData& data = {});
    void CloseView(std::string_view viewName, const ViewData& data = {});
    void ReleaseView(std::string_view viewName, const ViewData& data = {});

    /// Destroys the overlays, the backdrop and, without closing them first, all views but the loading screen.
    void onReleaseAllView();

    bool IsAcitveView(std::string_view viewName) const { return shownView(viewName) != nullptr; }
    /// The root of a view that is shown.
    Node* getViewGo(std::string_view viewName) const;
    /// The component on the root of a view that is shown, by its class or an interface. Null is not logged.
    template <class T>
    T* getView(std::string_view viewName) const {
        const Node* root = shownView(viewName);
        return root ? root->get<T>() : nullptr;
    }
    /// In the order of the registry.
    std::vector<std::string_view> shownViews() const;

    Node* OpenUI(std::string_view UIName);
    /// Forgets an overlay, without destroying it.
    void CloseUI(Node& go);
    void ReleaseAllUI();

    /// A toast for one second. Style 2 is the one that warns.
    Node* openTipsView(const std::string& str, int style = 1);
    Node* openCheckTipsView(const CheckTipsView_Open& info);
    /// Start flights on the answer at once. If the overlay cannot be made, they show and credit nothing.
    IRewardFlyView& openRewardFlyView(const RewardFlyView_Open& info);

    /// Puts a blurred, frozen picture of the tank under the panels, in place of any other, and calls back at the end
    /// of the frame: that is when to open the view that stands on it.
    void openUIGaussianBlur(std::function<void()> callBack);
    void closeUIGaussianBlur();

    /// Blocks all input until it is closed, or for some game time. Only a new time or closing ends a pending one.
    void OpenAllUIMask();
    void OpenAllUIMask(float hideTime);
    void CloseAllUIMask();

    Node* getUILayerTr(UILayerType uILayersType) const;
    /// A marker to move over something in the tank, for reading that place in the UI's world.
    Node& UIFollowTarget() const { return node().child("UILT_Default/UIFollowTarget"); }

    /// A developer's switch that hides the whole UI. Indextest() is 0 while it is hidden, and taps then earn nothing.
    void test_Btn();
    int Indextest() const { return index; }
    void testSliderChange(float value);

    void awake() override;

private:
    Node* open(std::string_view viewName, const ViewData& data);
    Node* instantiateRow(const UIRegisterData* row, std::string_view name) const;
    ViewBase* loadedView(std::string_view viewName) const;
    Node* shownView(std::string_view viewName) const;
    Routine showBackdrop(std::function<void()> callBack);
    void showMask(bool shown) const;

    /// The keys point into the registry.
    std::map<std::string_view, Handle<ViewBase>> allViewDic;
    std::vector<Handle<Node>> uiLst;
    Handle<Node> go_UIGaussianBlur;
    TaskId delayCloseMaskCor{};
    IRewardFlyView noFlight;
    int index = 1;
};

} // namespace tess
