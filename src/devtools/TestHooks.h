#pragma once

#include "devtools/TestPlacement.h"
#include "framework/Singleton.h"

namespace tess {

/// The developer's ways into the game. They ship in every build, behind no switch, and change the saved game.
/// The game's own classes know nothing of them: the strip and the placement's controls are added to their screens
/// when they are first asked for.
class TestHooks : public Singleton<TestHooks> {
public:
    /// Starts to listen for the settings' test button.
    void Init();

    /// Looks at the keys and at double taps. Called at the end of the game manager's update.
    void TestUpdateCheck();

private:
    static void onTestEvent(bool isShown);

    TestPlacement placement;
};

} // namespace tess
