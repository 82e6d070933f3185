#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

class DragControllerBase;
class EditorPanel;

/// A handle of the editor panel. It rides on what a placement controller has selected, drags that when its "Btn_Drag"
/// is pressed, and passes the controller's reports on to the panel's buttons.
class ED_DragUI : public UIBase {
public:
    virtual void Init(EditorPanel& panel);

    /// Follows a controller until UnRegister.
    void Register(DragControllerBase& followed);
    void UnRegister();

private:
    Handle<EditorPanel> editorPanel;
    Handle<DragControllerBase> controller;
};

/// Its own confirm, cancel, back and discard handlers are bound to nothing: the panel's fixed buttons do that work.
class ED_LandDragUI : public ED_DragUI {
public:
    static void onLandTrueClick();
    static void onLandFalseClick() {}
    static void onLandBackClick();
    static void onLandDestroyClick();
};

/// With two more buttons, which turn the ornament by a sixth of a circle.
class ED_OrnamentDragUI : public ED_DragUI {
public:
    void Init(EditorPanel& panel) override;

    Button& Btn_OrnamentDrag() const;

private:
    static void onOrnRotateBtnClick(bool isRight);
};

} // namespace tess
