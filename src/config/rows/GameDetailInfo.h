#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// Loose tuning values. What they mean depends on the id; the table's `name` column says.
struct GameDetailInfo {
    int id = 0;
    std::string name;
    std::vector<float> valueLst;

    Shared<GameDetailInfo> getCopyInfo() const;

    TESS_RECORD(GameDetailInfo, id, name, valueLst)
};

} // namespace tess
