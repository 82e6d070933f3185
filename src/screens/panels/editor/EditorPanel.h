#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/ViewBase.h"

#include <cstdint>

namespace tess {

class DragControllerBase;
class ED_LandDragUI;
class ED_OrnamentDragUI;
class Image;
class RectTransform;

/// The screen of the placement editor. It turns the player's presses into calls of the tank's placement controllers,
/// and holds the camera's pitch while it is open; it never moves, pays for or records anything itself.
/// Whoever starts a preview opens it first, so that it hears of the selection. Closing it ends the editor mode.
class EditorPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

    /// Does what the confirm button does.
    void onTrueClickEvent();

    Button& Btn_True() const;
    Image& Img_True() const;
    Button& Btn_Back() const;
    Button& Btn_Sell() const;
    Button& Btn_ResetPos() const;
    Button& Btn_SetAngle() const;
    RectTransform& Rect_Tips() const;
    tess::ED_OrnamentDragUI& ED_OrnamentDragUI() const;

    /// Shows on the confirm button whether the selection may stay where it is, and the no-room note while it may not.
    void showValidity(bool isValid) const;

    /// For the system's pointer, which the game leaves shown.
    static void ToHideCursor();
    static void ToShowCursor();

    void update() override;

private:
    void onRegisterEvent() override;
    void onUnRegisterEvent() override;

    void onSetEditorIndex(EditorPanelState state);
    void onSetMask(bool isShown) const;
    /// Null while nothing is selected.
    DragControllerBase* controller() const;
    bool hasPreview() const;
    /// Fits the tip and the buttons to what is selected.
    void showSelection() const;
    /// The note over a preview that fits nowhere, which cannot stand where it starts.
    void showNoRoom() const;
    void showConfirm(bool isValid) const;

    void onTrueClick();
    void onBackClick();
    void onDestroyClick();
    void onCloseClick();
    void onResetClick();
    void onSetAngleClick();
    /// Frees a spot for a preview that fits nowhere.
    void onMakeRoomClick();

    void discardPreview() const;
    void cancelEditing();
    void leave();
    void returnToMainScreen();
    /// Locks the camera's pitch at the chosen angle, or frees it.
    void setLockAngle(bool isActive) const;
    /// Chooses the angle, and locks the pitch at it.
    void onSetAngle(int index);
    float lockedPitch() const;
    /// While nothing is selected, frames the land in view between the tips and the buttons.
    void lookAtLand(float yaw) const;

    EditorPanelState curEditorPanelState = EditorPanelState::None;
    /// The pitch is locked at 45 degrees while it is 0, and to look straight down otherwise.
    int angleIndex = 0;
    std::int64_t enterTIme = 0;
    float timerDelay = 0;

    Handle<ED_LandDragUI> eD_LandDragUI;
    Handle<tess::ED_OrnamentDragUI> eD_OrnamentDragUI;
    Handle<Button> btn_True;
    Handle<Button> btn_Back;
    Handle<Image> img_True;
    Handle<Node> noRoomNote;
    /// The no-room note's text, as wide as the layout makes it beside the Make room button, and as wide as the note
    /// within the same margins.
    float noteBesideButton = 0;
    float noteAlone = 0;
};

} // namespace tess
