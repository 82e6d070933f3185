/*
 * Opens, closes and releases the game's views and overlays, and runs the backdrop and the input
 * mask. A view exists once per name in allViewDic: the first opening creates and initialises it,
 * later ones only open and refresh it. An overlay is a new copy at each OpenUI, tracked by handle
 * in uiLst until CloseUI or ReleaseAllUI. Both kinds are created by instantiateRow from their row
 * in UIViewConfig.
 */
#include "framework/ui/UIViewMgr.h"

#include "engine/core/Guarded.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/CheckTipsView.h"
#include "framework/ui/TipsView.h"
#include "framework/ui/ViewBase.h"
#include "platform/Log.h"

namespace tess {

TESS_COMPONENT(UIViewMgr);

void UIViewMgr::Init() {
    log::info(">>>>>>>>>>>>>>>UIViewMgr Init:");
}

void UIViewMgr::awake() {
    node().keepAcrossScenes();
}

Node* UIViewMgr::OpenPanel(std::string_view panelName, const ViewData& data) {
    return open(panelName, data);
}

Node* UIViewMgr::OpenPopout(std::string_view popoutName, const ViewData& data) {
    return open(popoutName, data);
}

Node* UIViewMgr::open(std::string_view viewName, const ViewData& data) {
    ViewBase* view = loadedView(viewName);
    if (!view) {
        const UIRegisterData* row = UIViewConfig::find(viewName);
        // The row may be null here; instantiateRow logs that and returns null, so row is not used
        // below unless a root came back.
        Node* root = instantiateRow(row, viewName);
        if (!root)
            return nullptr;
        view = root->get<ViewBase>();
        if (!view) {
            log::problem("the root of {} is no view", row->getResPath());
            root->destroyNow();
            return nullptr;
        }
        // Entered before InitView, so code that runs there can already find the view by name. The
        // key is the row's text, which outlives the caller's.
        allViewDic[row->uiName] = view;
        view->InitUIRegisterData(*row);
        view->InitView(data);
    }
    // Reached on every opening, for a new view as for a loaded one, and always in the order open,
    // then refresh.
    view->OpenView(data);
    view->RefreshView();
    return &view->node();
}

Node* UIViewMgr::instantiateRow(const UIRegisterData* row, std::string_view name) const {
    if (!row) {
        log::problem("UI注册信息  {}  不存在！", name);
        return nullptr;
    }
    Node* root = ResourcesMgr::getUI(row->getResPath(), getUILayerTr(row->uiLayerType));
    // shownViews recognises an overlay by this name, so renaming the node would hide it from that
    // list.
    if (root)
        root->setName(std::string(name));
    else
        log::error("UI资源获取错误 Name: {}   Path：{}", name, row->getResPath());
    return root;
}

void UIViewMgr::CloseView(std::string_view viewName, const ViewData& data) {
    // The view stays in allViewDic, so the next opening skips the loading and InitView.
    if (ViewBase* view = loadedView(viewName))
        view->CloseView(data);
    else
        log::error("CloseView 》》》》 未找到{}", viewName);
}

void UIViewMgr::ReleaseView(std::string_view viewName, const ViewData& data) {
    ViewBase* view = loadedView(viewName);
    if (!view) {
        log::error("ReleaseView 》》》》 未找到{}", viewName);
        return;
    }
    // Closes first, then releases, and takes the entry out before the node is destroyed, so a
    // later opening builds a new view.
    view->CloseView(data);
    view->ReleaseView();
    allViewDic.erase(viewName);
    view->node().destroy();
}

void UIViewMgr::onReleaseAllView() {
    // Walks the registry and not allViewDic, since entries are erased on the way. Unlike
    // ReleaseView, this does not call CloseView first.
    for (const UIRegisterData& row : UIViewConfig::uIRegisterDataLst()) {
        ViewBase* view = loadedView(row.uiName);
        // The loading panel is left loaded and keeps its entry.
        if (!view || row.uiName == ViewName::LoadingPanel)
            continue;
        guarded("releasing a view", [view] { view->ReleaseView(); });
        allViewDic.erase(row.uiName);
        view->node().destroy();
    }
    ReleaseAllUI();
    closeUIGaussianBlur();
    log::info("清除所有View 》》》》 ");
}

ViewBase* UIViewMgr::loadedView(std::string_view viewName) const {
    const auto entry = allViewDic.find(viewName);
    return entry != allViewDic.end() ? entry->second.get() : nullptr;
}

// Gives null both for a view that was never loaded and for one that is loaded but inactive. It
// does so silently, where getViewGo logs it.
Node* UIViewMgr::shownView(std::string_view viewName) const {
    const ViewBase* view = loadedView(viewName);
    return view && view->node().activeSelf() ? &view->node() : nullptr;
}

Node* UIViewMgr::getViewGo(std::string_view viewName) const {
    Node* root = shownView(viewName);
    if (!root)
        log::info("获取的View不存在或者隐藏》》》》 {}", viewName);
    return root;
}

std::vector<std::string_view> UIViewMgr::shownViews() const {
    std::vector<std::string_view> names;
    for (const UIRegisterData& row : UIViewConfig::uIRegisterDataLst()) {
        // Tests the handle first, since an overlay may have been destroyed without a call to
        // CloseUI.
        const auto isThatOverlay = [&row](const Handle<Node>& overlay) {
            return overlay && overlay->name() == row.uiName;
        };
        // Adds a name once however many copies are up: two toasts give one entry. The result
        // follows the registry, not the order of opening.
        if (IsAcitveView(row.uiName) || std::ranges::any_of(uiLst, isThatOverlay))
            names.push_back(row.uiName);
    }
    return names;
}

Node* UIViewMgr::OpenUI(std::string_view UIName) {
    Node* root = instantiateRow(UIViewConfig::find(UIName), UIName);
    if (root)
        uiLst.emplace_back(root);
    return root;
}

void UIViewMgr::CloseUI(Node& go) {
    // Only forgets the overlay. Destroying the node is left to the caller, as
    // TipsView::CloseTipsView does.
    std::erase(uiLst, Handle<Node>(go));
}

void UIViewMgr::ReleaseAllUI() {
    // Empties the list before the walk, so a CloseUI call made meanwhile cannot change the vector
    // being walked.
    for (const Handle<Node>& overlay : std::exchange(uiLst, {}))
        if (overlay)
            overlay->destroy();
}

Node* UIViewMgr::openTipsView(const std::string& str, int style) {
    Node* root = OpenUI(ViewName::TipsView);
    if (root)
        root->require<TipsView>().Init(str, style);
    return root;
}

Node* UIViewMgr::openCheckTipsView(const CheckTipsView_Open& info) {
    Node* root = OpenUI(ViewName::CheckTipsView);
    if (root)
        root->require<CheckTipsView>().Init(info);
    return root;
}

IRewardFlyView& UIViewMgr::openRewardFlyView(const RewardFlyView_Open& info) {
    const Node* root = OpenUI(ViewName::RewardFlyView);
    // If the overlay cannot be created, noFlight takes its place, so the caller gets an object to
    // work with in either case and needs no null check.
    IRewardFlyView& flight = root ? root->require<IRewardFlyView>() : noFlight;
    flight.Init(info);
    return flight;
}

void UIViewMgr::openUIGaussianBlur(std::function<void()> callBack) {
    // Removes the backdrop of an earlier call, so that they do not pile up.
    closeUIGaussianBlur();
    startRoutine(showBackdrop(std::move(callBack)));
}

Routine UIViewMgr::showBackdrop(std::function<void()> callBack) {
    go_UIGaussianBlur = ResourcesMgr::getEffect("UIGaussianBlurLayer", getUILayerTr(UILayerType::UILT_Panel));
    // Above the main screen, which is the layer's first child, and below every other panel.
    if (go_UIGaussianBlur)
        go_UIGaussianBlur->setSiblingIndex(loadedView(ViewName::MainScenePanel) ? 1 : 0);
    // The callback waits for the end of the frame, and runs even if the effect could not be
    // loaded.
    co_await endOfFrame();
    if (callBack)
        callBack();
}

void UIViewMgr::closeUIGaussianBlur() {
    if (const Handle<Node> backdrop = std::exchange(go_UIGaussianBlur, nullptr))
        backdrop->destroy();
}

void UIViewMgr::OpenAllUIMask() {
    showMask(true);
}

void UIViewMgr::OpenAllUIMask(float hideTime) {
    showMask(true);
    // A new call replaces the running timer. After a call for 5 seconds, one for 3 seconds made at
    // second 4 hides the mask at 7, not at 5.
    cancel(delayCloseMaskCor);
    delayCloseMaskCor = callAfter(hideTime, [this] { showMask(false); });
}

void UIViewMgr::CloseAllUIMask() {
    // Without this, a timer still running could hide a mask that is opened again afterwards.
    cancel(delayCloseMaskCor);
    showMask(false);
}

void UIViewMgr::showMask(bool shown) const {
    if (Node* mask = node().find("UILT_Mask/UIMask"))
        mask->setActive(shown);
}

Node* UIViewMgr::getUILayerTr(UILayerType uILayersType) const {
    // The result may be null, and instantiateRow and showBackdrop pass it on as the parent without
    // checking.
    Node* layer = node().find(layerName(uILayersType));
    if (!layer)
        log::info(">>>>>>>>>>>>>>>>> 未获取到层级：{}", layerName(uILayersType));
    return layer;
}

void UIViewMgr::test_Btn() {
    // Flips between 0 and 1, which turns the whole UI transparent or opaque, as the group sits on
    // the root.
    index = 1 - index;
    node().getOrAdd<CanvasGroup>().setAlpha(static_cast<float>(index));
}

void UIViewMgr::testSliderChange(float value) {
    if (const Node* slider = node().find("Slider"))
        slider->require<Slider>().setValue(value);
    node().getOrAdd<CanvasGroup>().setAlpha(value);
}

} // namespace tess
