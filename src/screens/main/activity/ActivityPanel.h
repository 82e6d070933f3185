#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

/// A feeding: the show over the tank, and then the reward card. The diamonds are paid as it opens, so that leaving
/// early keeps them. Whoever opens it counts the feeding afterwards.
class ActivityPanel : public PanelBase {
public:
    void OpenView(const ViewData& data) override;

private:
    void endShow();
};

} // namespace tess
