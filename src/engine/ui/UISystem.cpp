/*
 * Keeps the root canvases fitted to the screen, draws them through one overlay camera, and answers
 * what lies under a point. Drawing and hit tests share the list that widgets rebuilds from the
 * roots, so what is hit matches what is drawn. Each frame's input phase fits the canvases before
 * pointers are routed, and layout is flushed again before drawing.
 */
#include "engine/ui/UISystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/draw/UIRenderer.h"
#include "engine/ui/layout/Layout.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace tess {
namespace {

constexpr std::string_view kCameraName = "UICamera";
constexpr int kUILayer = 5;
constexpr float kOwnCameraDepth = 100;
constexpr float kFaintestShown = 0.01f;

bool landsOn(Node* hit, const Node& node) {
    if (!hit || hit->isWithin(node))
        return hit != nullptr;
    // Covers a part of a control that takes no clicks itself. If the hit is a button's background
    // and the node is its label, a press there still does what a press on the label would.
    const Node* control = nearestWith<ClickHandler>(hit);
    return control && node.isWithin(*control) && !runningOn<ClickHandler>(node);
}

} // namespace

UISystem& uiSystem() {
    return world().service<UISystem>();
}

void UISystem::addRoot(Canvas& canvas) {
    // Removes the canvas's earlier entry along with dead ones, so no root is listed, and drawn,
    // twice.
    std::erase_if(roots_, [&canvas](Handle<Canvas> root) { return !root || root.get() == &canvas; });
    roots_.emplace_back(canvas);
    fitScreen();
}

void UISystem::run(Phase phase) {
    if (phase == Phase::Input) {
        // Goes before routing, so that pointers are tested against canvases that fit the present
        // screen.
        fitScreen();
        pointers_.route();
    } else if (phase == Phase::BeforeDrawing) {
        Layout::flush();
    }
}

Camera* UISystem::camera() const {
    return camera_.get();
}

void UISystem::fitScreen() {
    // A canvas that is disabled or no longer a root is dropped for good; it must come back through
    // addRoot.
    std::erase_if(roots_, [](Handle<Canvas> root) { return !root || !root->isActiveAndEnabled() || !root->isRoot(); });
    if (roots_.empty())
        return;
    for (const Handle<Canvas>& root : roots_)
        root->fitScreen();
    if (!camera_)
        findCamera();
    camera_->node().setPosition({});
    // The orthographic size is half the height in view, hence the division by 2. Position and size
    // are set on every call, so changes made to them elsewhere do not last.
    camera_->orthographicSize = CanvasSpace::size().y * CanvasSpace::kWorldUnitsPerUnit / 2;
}

void UISystem::findCamera() {
    const Node* named = world().find(kCameraName);
    camera_ = named ? named->get<Camera>() : nullptr;
    if (!camera_) {
        camera_ = Node::create(std::string(kCameraName)).add<Camera>();
        camera_->depth = kOwnCameraDepth;
    }
    camera_->node().setRotation({});
    camera_->orthographic = true;
    camera_->farPlane = 2 * CanvasSpace::kDepth;
    camera_->cullingMask = 1U << kUILayer;
    // Runs once for each camera, since findCamera is called only while the handle is empty.
    // Connecting again would draw the UI twice.
    camera_->onOverlay.connect([this](Graphics& graphics) { world().service<UIRenderer>().draw(widgets(), graphics); });
}

const WidgetList& UISystem::widgets() {
    // Flushing first lets a query see changes made earlier in the same frame. The returned list is
    // the shared member, so the next call to widgets overwrites it and entries must not be kept
    // across calls.
    Layout::flush();
    widgets_.clear();
    for (const Handle<Canvas>& root : roots_)
        if (root && root->isActiveAndEnabled())
            widgets_.add(root->node(), root->sortingOrder());
    widgets_.sort();
    return widgets_;
}

Node* UISystem::raycast(Vec2 screenPoint) {
    return widgets().topmostAt(screenPoint);
}

std::vector<Node*> UISystem::raycastAll(Vec2 screenPoint) {
    std::vector<Node*> hits;
    for (const WidgetList::Entry& entry : widgets().entries())
        if (entry.catches(screenPoint))
            hits.insert(hits.begin(), &entry.rect->node());
    return hits;
}

bool UISystem::isPointerOverUI() {
    // On a phone the position means something only while a finger is down.
    return (!platform().isPhone() || input().touchCount() > 0) && raycast(input().mousePosition());
}

bool UISystem::reaches(Vec2 screenPoint, const Node& node) {
    return landsOn(raycast(screenPoint), node);
}

std::vector<WidgetView> UISystem::shownWidgets() {
    std::vector<WidgetView> views;
    for (const WidgetList::Entry& entry : widgets().entries())
        if (const std::optional<WidgetView> shown = view(entry))
            views.push_back(*shown);
    return views;
}

std::optional<WidgetView> UISystem::viewOf(const Node& node) {
    for (const WidgetList::Entry& entry : widgets().entries())
        if (&entry.rect->node() == &node)
            return view(entry);
    return std::nullopt;
}

std::optional<WidgetView> UISystem::view(const WidgetList::Entry& entry) const {
    Node& node = entry.rect->node();
    const Rect whole = entry.rect->worldRect();
    const Rect part = whole.intersection(entry.clip);
    // A rectangle of no size, such as a free label's, is shown where its point is.
    const bool inSight = whole.empty() ? entry.clip.contains(whole.center()) : !part.empty();
    // The determinant is 0 when a scale of 0 on either axis has flattened the node, which then
    // shows nothing.
    if (entry.alpha < kFaintestShown || !inSight || glm::determinant(glm::mat2(node.localToWorld())) == 0)
        return std::nullopt;

    WidgetView shown{&node, {CanvasSpace::worldToScreen({part.min, 0}), CanvasSpace::worldToScreen({part.max, 0})}};
    const auto* control = runningOn<Selectable>(node);
    if ((runningOn<ClickHandler>(node) || runningOn<PressHandler>(node)) && (!control || control->isInteractable())) {
        // Tests the middle of the visible part, not of the whole: a button from 0 to 100 that is
        // clipped at 60 is tried at 30. It asks widgets_ directly, because raycast would rebuild
        // the list that shownWidgets and viewOf are walking through.
        Node* hit = widgets_.topmostAt(shown.visible.center());
        // The hit may be a child such as a label, so what counts is whether the nearest handler is
        // this node.
        shown.pressable = nearestWith<ClickHandler>(hit) == &node || nearestWith<PressHandler>(hit) == &node;
    }
    return shown;
}

} // namespace tess
