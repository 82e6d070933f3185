#pragma once

#include "framework/ui/UIBase.h"

#include <vector>

namespace tess {

/// Pops the rows of one of a panel's pages in, one after another. A page that came in last does not come in again.
/// However an entrance ends, all its rows are shown afterwards.
class Entrance {
public:
    template <class Rows>
    void play(Component& panel, int page, const Rows& rows, float secondsApart) {
        if (std::exchange(curAnimIndex, page) == page)
            return;
        Component::cancel(running);
        running = panel.startRoutine(popIn({rows.begin(), rows.end()}, secondsApart));
    }

    /// The entrance alone, for a panel without pages.
    static Routine popIn(std::vector<Handle<UIBase>> rows, float secondsApart);

private:
    int curAnimIndex = -1;
    TaskId running{};
};

} // namespace tess
