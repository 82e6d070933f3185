#pragma once

#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "framework/language/LanguageMgr.h"

#include <functional>

namespace tess {

class Button;
class Toggle;
struct PointerEvent;
enum class Ease;

/// The base of every screen, popout, widget and list row.
///
/// A component finds its parts and binds its buttons in an initialisation of its own, which ends with CheckInit().
/// From then on it rewrites its texts when the language changes, and holds its listeners for as long as it is enabled.
/// A child that is asked for and missing throws, which is logged as a problem.
///
/// Wherever a handler is taken, it may be a member function of the derived class or any other callable.
class UIBase : public Component {
public:
    using Action = std::function<void()>;
    using PointerAction = std::function<void(const PointerEvent&)>;

    /// Ends the initialisation: writes the texts and adds the listeners.
    void CheckInit();

    /// Calls onRegisterEvent, if this is initialised, not registered, and its own node is active.
    void RegisterEvent();
    /// Drops every listener of which this component is the owner.
    void UnRegisterEvent();
    bool IsRegister() const { return isRegister; }

    /// Overrides of these two call them first.
    void onEnable() override;
    void onDisable() override;

    /// The entrance of a list row: it is activated, fades in and grows to its size.
    void showItemAnim();
    /// It swells, fades out and is deactivated.
    void closeItemAnim();

    /// The pop-in of popouts, toasts and dialogs, from half size. These five run in real time.
    static void playAtion(Node& tr, Action callBack = {});
    static void playAtion(Node& tr, Ease ease, Action callBack = {});
    /// Shrinks away towards a place in the UI's world.
    static void closeAtion(Node& tr, Vec2 toPos, Ease ease, Action callBack = {});
    /// Fades in while it settles from a larger size, and the reverse.
    static void openDiaologAnim_1(Node& target, Action callBack = {});
    static void closeDiaologAnim_1(Node& target, Action callBack = {});

    /// Each replaces the node's earlier callback of that kind. See UIListener.
    static void OnClickDown(Node& go, PointerAction cb);
    static void OnClickUp(Node& go, PointerAction cb);
    static void OnClickDrag(Node& go, PointerAction cb);
    static void OnClick(Node& go, PointerAction cb);
    static void OnClickExit(Node& go, PointerAction cb);
    static void RegisterContinueClick(Node& go, PointerAction cb, float minTimer, float delayTimeDuration = 0.1F);
    static void StopRegisterContinueClick(Node& go);

    /// A copy of a node, at its new parent's origin and at scale 1.
    static Node& InstantiateObject(const Node& go, Node& parentTr);
    /// Such a copy, stretched over its parent and handed to the callback.
    static void LoadPanelAsset(const Node& assetObject, const std::function<void(Node&)>& doneCallBack, Node& parentTr);

protected:
    /// The place for listen().
    virtual void onRegisterEvent() {}
    /// For undoing anything else that onRegisterEvent did.
    virtual void onUnRegisterEvent() {}
    /// The place to write the texts that are put together in code. A fixed one is a <Caption> in the template.
    virtual void updateLanguage() {}

    Node& child(std::string_view path) const { return node().child(path); }
    template <class T>
    T& child(std::string_view path) const {
        return node().child<T>(path);
    }

    /// Listens until this component is disabled. The handler takes the event's argument, or nothing.
    template <class Argument, class Handler>
    void listen(const Event<Argument>& event, Handler handler) {
        EventManager::getInst().StartListening(event, this, bound(std::move(handler)));
    }

    /// A click on the button at a child path plays the click sound and runs the handler, in place of any that this
    /// component bound to it before. The path "." is its own node.
    template <class Handler>
    Button& bindButton(std::string_view path, Handler handler) {
        return connectButton(path, withClickSound(bound(std::move(handler))));
    }

    /// For a button with a sound of its own, or none.
    template <class Handler>
    Button& bindSilentButton(std::string_view path, Handler handler) {
        return connectButton(path, bound(std::move(handler)));
    }

    /// The handler takes the toggle's new state. It plays no sound, since code changes toggles too.
    template <class Handler>
    Toggle& bindToggle(std::string_view path, Handler handler) {
        return connectToggle(path, bound(std::move(handler)));
    }

    static void playClickSound();

private:
    template <class Function, class Derived>
    auto bound(Function Derived::*member) {
        return std::bind_front(member, static_cast<Derived*>(this));
    }
    template <class Callable>
    static Callable bound(Callable callable) {
        return callable;
    }

    static Action withClickSound(Action action);
    Button& connectButton(std::string_view path, Action action);
    Toggle& connectToggle(std::string_view path, std::function<void(bool)> action);
    void followLanguage();

    bool isInit = false;
    bool isRegister = false;
    /// The language that the texts were last written in.
    int preLanguageId = LanguageMgr::kNotChosen;
};

} // namespace tess
