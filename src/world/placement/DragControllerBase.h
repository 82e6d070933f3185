#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tess {

class EntityBase;
class Node;
enum class EditorPanelState;

/// What placing a land and placing an ornament have in common: one selected entity, which follows the finger and
/// which the editor panel's handle follows; the show with which a new one appears; and the way back to the catalogue.
/// A preview is an entity that the player does not own yet. Confirming it pays for it.
class DragControllerBase : public Component {
public:
    /// Where the handle is to stand in the editor panel, in every frame with a selection.
    Signal<Vec2> onDragUIPosUpdateAction;
    Signal<bool> onDragUIActiveAction;
    /// Whether the selection may be confirmed where it stands.
    Signal<bool> onDragTrueBtnAction;
    /// Whether the selection has a place to go back to.
    Signal<bool> onDragBackBtnAction;
    /// The selection was discarded or sold.
    Signal<> onDestroyAction;

    virtual EntityBase* selection() const = 0;
    virtual bool hasPreview() const = 0;

    /// The handle was pressed: the selection keeps its place relative to the finger until that is lifted.
    void onDragStart();
    void updateDragUIPos();

    /// The point under the pointer that is as far from the camera as a target, dropped to y = 0.
    static Vec3 RefTouchWorldPos(Vec3 targetWorldPos);

    /// After the camera has moved, so that the handle does not trail behind.
    void lateUpdate() override { updateDragUIPos(); }

protected:
    /// Follows a change of selection().
    void beginEditing(EditorPanelState kind);
    /// One frame of editing: reports on the selection, and lets it follow the finger.
    void followFinger();
    /// The selection takes no more input.
    void endEditing();

    /// The height at which the selection is dragged.
    virtual float dragHeight() const = 0;
    /// The finger let go of the selection.
    virtual void onDropped() {}
    /// A finger came down, on the tank or on a widget.
    virtual void onPressed() {}

    /// Hides the selection's model behind its appear effect, with the sound, and masks the editor panel.
    void beginShow() const;
    static void endShow(EntityBase& entity);

    /// Takes the price of the group slot that is being bought, if the coins suffice.
    static bool payForGroupSlot();
    /// Counts a slot that has been added to that group, for the tasks and the analytics.
    static void reportGroupProgress();

    /// Leaves the editor mode for the function panel, and makes room for that.
    static void returnToCatalogue();

private:
    struct Drag {
        /// The finger is followed at the height where the drag began. At the selection's own height, an ornament would
        /// jitter on the edge of another.
        float planeHeight = 0;
        Vec3 offset{0};
        bool isByHandle = false;
        bool hasMoved = false;
    };

    void moveToFinger(Node& entity);

    /// From the selection, or a press on the handle, until the finger is lifted.
    std::optional<Drag> drag;
};

} // namespace tess
