#pragma once

#include "framework/seams/DataPointMgr.h"

namespace tess {

/// What the code, and not the shop table, knows of a gift pack or a diamond pack.
struct Pack {
    int id = 0;
    DataPointMgr::Name clickEvent;
    DataPointMgr::Name finishEvent;
    /// The diamonds that come on top once the doubled first time is spent.
    int bonus = 0;

    /// For a row that is not one of the eleven: no events and no bonus.
    static Pack withId(int shopId);

    void reportClick() const { report(clickEvent); }
    void reportFinish() const { report(finishEvent); }

private:
    static void report(DataPointMgr::Name event);
};

} // namespace tess
