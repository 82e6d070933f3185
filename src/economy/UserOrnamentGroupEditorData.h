#pragma once

#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"

#include <optional>

namespace tess {

/// The layout of an island: where each ornament of a group stands on its land.
struct UserOrnamentGroupEditorData {
    Shared<UserLandInfo> userLandInfo;
    /// In slot order, each with its local position, angles and scale.
    SharedList<UserOrnamentInfo> userOrnamentInfoLst;

    /// Reads "Data/OrnamentGroupData/" + the id. One that is missing or damaged is logged as a problem and gives none.
    static std::optional<UserOrnamentGroupEditorData> load(int editorDataId);

    SharedList<UserOrnamentInfo> getCopyUserOrnamentInfo() const;
};

} // namespace tess
