/*
 * Finds, presses, awaits and checks widgets by their path. Nearly all of it rests on findShown,
 * which decides whether something of a node can be seen; the functions around it turn that answer
 * into a node, a point to press or a refusal that gives the reason. The listing and the tidiness
 * check start from all shown widgets instead.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"
#include "platform/Parsing.h"
#include "play/Comparison.h"
#include "play/Driver.h"
#include "play/Pointer.h"
#include "play/TextCuts.h"
#include "play/WidgetPath.h"

#include <fmt/format.h>

namespace tess {
namespace {

/// The node at a path, if something of it can be seen. What holds no widget at all only has to be active.
Node* findShown(std::string_view path) {
    Node* node = findActiveNode(path);
    // A node with a view of its own needs no search. Only a container without one has to be found
    // through the widgets inside it.
    if (!node || !node->getInChildren<RectTransform>() || uiSystem().viewOf(*node))
        return node;
    const auto isInside = [node](const WidgetView& widget) { return widget.node->isWithin(*node); };
    return std::ranges::any_of(uiSystem().shownWidgets(), isInside) ? node : nullptr;
}

// Called once findShown has failed, to say why. If the node is active, it must be out of sight; if
// not, the message names the deepest part of the path that is active.
[[noreturn]] void refuseAsHidden(std::string_view path) {
    if (findActiveNode(path))
        refuse("{} is not shown: it is faded out, scrolled away or off the screen", path);
    // Drops one segment a round: a/b/c is tried as a/b, then as a. Stopping at 0 keeps end - 1
    // from wrapping around when the path begins with a slash.
    for (std::size_t end = path.rfind('/'); end != std::string_view::npos && end > 0; end = path.rfind('/', end - 1))
        if (findActiveNode(path.substr(0, end)))
            refuse("{} is not shown: the path ends at {}", path, path.substr(0, end));
    refuse("{} is not shown", path);
}

Node& requireShown(std::string_view path) {
    Node* node = findShown(path);
    if (!node)
        refuseAsHidden(path);
    return *node;
}

// A path that leads nowhere passes as well, since findShown gives null for it too.
void requireHidden(std::string_view path) {
    if (findShown(path))
        refuse("{} is shown", path);
}

// Takes the centre of the visible part, so a widget that is half scrolled away is pressed where it
// can be seen. Refuses if the press would land on something else.
Vec2 pressPointOf(std::string_view path) {
    const Node& node = requireShown(path);
    const std::optional<WidgetView> widget = uiSystem().viewOf(node);
    if (!widget)
        refuse("{} has no rectangle to press", path);
    const Vec2 centre = widget->visible.center();
    if (!uiSystem().reaches(centre, node)) {
        const Node* hit = uiSystem().raycast(centre);
        refuse("a press on {} would land on {}", path, hit ? pathOf(*hit) : "no widget");
    }
    return centre;
}

void tap(Call call) {
    // A number as the first word means a point. Anything else is a path, which takes the rest of
    // the line and so may hold spaces.
    const Vec2 point =
        writtenNumber<double>(call.arguments.peek()) ? readPoint(call.arguments) : pressPointOf(call.arguments.rest());
    call.arguments.end();
    tapAt(call.driver, point);
}

void untilShown(Call call) {
    const std::string path = call.arguments.rest();
    // When the wait runs out, the refusal describes what hides the path at that moment.
    if (!call.driver.runUntil([&] { return findShown(path) != nullptr; }))
        refuseAsHidden(path);
}

void untilGone(Call call) {
    const std::string path = call.arguments.rest();
    if (!call.driver.runUntil([&] { return findShown(path) == nullptr; }))
        refuse("{} is still shown", path);
}

void readText(Call call) {
    // A path may hold spaces and an operator may follow it, so words are joined until an operator
    // or the end comes.
    std::string path = call.arguments.word();
    while (!call.arguments.empty() && !Comparison::isOperator(call.arguments.peek()))
        path += ' ' + call.arguments.word();
    const Text* text = requireShown(path).getInChildren<Text>();
    if (!text)
        refuse("{} has no text", path);
    call.answer["value"] = text->text();
    if (!call.arguments.empty())
        Comparison(call.arguments).require(path, text->text());
}

Json describe(const WidgetView& widget, bool isCut) {
    // Flipping turns the corner with the greatest y into the upper left one, where the answer's
    // rectangle starts.
    const glm::ivec2 corner = glm::round(flipped({widget.visible.min.x, widget.visible.max.y}));
    const glm::ivec2 size = glm::round(widget.visible.size());
    Json description{{"path", pathOf(*widget.node)},
                     {"rect", {corner.x, corner.y, size.x, size.y}},
                     {"pressable", widget.pressable},
                     {"overflow", isCut}};
    if (const Text* text = widget.node->get<Text>())
        description["text"] = text->text();
    return description;
}

void listWidgets(Call call) {
    // Without a path there is no filter. A path that is not shown is refused, not answered with an
    // empty list.
    const Node* within = call.arguments.empty() ? nullptr : &requireShown(call.arguments.rest());
    const std::vector<WidgetView> shown = uiSystem().shownWidgets();
    const TextCuts cuts(shown);
    Json& widgets = call.answer["widgets"] = Json::array();
    // The cuts are asked for by index in shown, so the filter must skip entries here and not
    // remove them beforehand.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!within || shown[i].node->isWithin(*within))
            widgets.push_back(describe(shown[i], cuts.isCut(i)));
}

void requireTidy(Call) {
    // Gathers all faults before refusing, so that one run names every one.
    std::vector<std::string> faults;
    const std::vector<WidgetView> shown = uiSystem().shownWidgets();
    const TextCuts cuts(shown);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (cuts.isCut(i))
            faults.push_back(
                fmt::format("{} overflows with \"{}\"", pathOf(*shown[i].node), shown[i].node->get<Text>()->text()));
    // Read last, since laying a text out is what finds its missing glyphs.
    std::ranges::move(log::problems(), std::back_inserter(faults));
    if (!faults.empty())
        refuse("{}", fmt::join(faults, "; "));
}

Json shownViews() {
    const UIViewMgr* views = world().find<UIViewMgr>();
    return views ? Json(views->shownViews()) : Json::array();
}

const Commands kCommands{
    {"tap", "PATH | X Y", tap},
    {"until", "PATH", untilShown},
    {"until-gone", "PATH", untilGone},
    {"shown", "PATH", [](Call call) { requireShown(call.arguments.rest()); }},
    {"hidden", "PATH", [](Call call) { requireHidden(call.arguments.rest()); }},
    {"text", "PATH [OP VALUE]", readText},
    {"ui", "[PATH]", listWidgets},
    {"tidy", "", requireTidy},
};

const StateKeys kKeys{{"views", shownViews}};

} // namespace
} // namespace tess
