#pragma once

#include "framework/ui/UIBase.h"
#include "framework/ui/ViewData.h"

namespace tess {

struct UIRegisterData;

/// The component on the root of a view's template. UIViewMgr calls these, and nobody else:
///
///     first opening   InitView, OpenView, RefreshView
///     later openings  OpenView, RefreshView
///     closing         CloseView
///     release         CloseView, ReleaseView; but only ReleaseView at a scene switch
class ViewBase : public UIBase {
public:
    void InitUIRegisterData(const UIRegisterData& row) { uIRegisterData = &row; }

    /// Finds the widgets and binds the buttons, and ends with CheckInit().
    virtual void InitView(const ViewData& /*data*/) {}
    /// Shows the view. An override calls this first.
    virtual void OpenView(const ViewData& /*data*/) { node().setActive(true); }
    /// Hides the view. An override calls this first.
    virtual void CloseView(const ViewData& /*data*/) { node().setActive(false); }
    virtual void RefreshView() {}
    virtual void ReleaseView() {}

    /// The view closes itself, and takes the blurred backdrop away.
    void onCloseView(const ViewData& datas = {});
    void onReleaseView(bool isDeleteGaussianBlur = true);

private:
    std::string_view registeredName() const;

    const UIRegisterData* uIRegisterData = nullptr;
};

/// A full screen, opened with UIViewMgr::OpenPanel.
class PanelBase : public ViewBase {};

/// A window over the screens, opened with UIViewMgr::OpenPopout.
class PopoutBase : public ViewBase {};

} // namespace tess
