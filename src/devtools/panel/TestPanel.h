#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

/// The developer's panel: the live figures, coins, test lands, clearing the save, and tabs that buy things for nothing.
/// All of it goes through the economy's ordinary operations.
class TestPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void RefreshView() override;

    /// Shows test land 1 to 5 in place of the last one. It is only scenery, and goes with the scene.
    void CreateLand(int landINdex);

private:
    void onRegisterEvent() override;
    void bindTabs();
    void clearLand();
    static void clearAllData();

    Handle<Node> landGO;
};

} // namespace tess
