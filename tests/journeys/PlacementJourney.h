#pragma once

#include "economy/AllDataMgr.h"
#include "journeys/Journey.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/OrnamentEntity.h"

namespace tess {

/// A game at its main screen, with the gestures of the placement editor. Previews start as a catalogue row starts them;
/// everything after that goes by pointer events.
class PlacementJourney : public Journey {
public:
    static constexpr int kSandyCay = 101;
    static constexpr int kMossyKnoll = 102;
    static constexpr int kSeaGrass = 11001;
    static constexpr int kStoneTable = 21008;

    explicit PlacementJourney(const std::string& options = {});

    static FT_LandController& lands() { return FishTankMgr::getInst().LandController(); }
    static FT_OrnamentController& ornaments() { return FishTankMgr::getInst().OrnamentController(); }
    /// The placed ornament of a record, which is another entity after each restart.
    static OrnamentEntity* ornamentWith(std::int64_t uniqueID);
    static BigInt coins() { return AllDataMgr::getInst().curUserEarning; }
    /// Whether the confirm button can be pressed.
    static bool mayConfirm();

    static void returnToMainScreen();
    void restartAtMainScreen();
    void becomeRich();
    /// A land that is owned at once, at an offset from where the first one stands.
    static LandEntity& giveLand(int id, Vec3 offset = Vec3(0));
    /// An ornament that is owned at once, on the cell at an offset from its support.
    static OrnamentEntity& giveOrnament(int id, const EntityBase& support, Vec3 offset = Vec3(0));

    LandEntity& previewLand(int id, LandUserType type = LandUserType::Sale);
    OrnamentEntity& previewOrnament(int id);
    /// Opens the editor with nothing selected, and looks at a point.
    void openEditor(Vec3 lookAt);

    /// "X Y" for a command.
    static std::string pixelOf(Vec3 point);
    void select(const EntityBase& entity);
    /// Takes the selection by its handle, or goes on dragging it, until it is above a point.
    void dragTo(Vec3 point);
    void drop();
    /// Presses the confirm button, and waits until the player is in control again.
    void confirm();

private:
    void reachMainScreen();
    void letCameraSettle();

    std::optional<Vec2> finger;
};

} // namespace tess
