#pragma once

#include "engine/ui/UISystem.h"

#include <span>
#include <vector>

namespace tess {

/// Which of the shown texts cannot be read whole. A text is cut when it does not fit its rectangle even at its
/// smallest size, when a mask or the edge of the screen cuts into its letters, or when a picture of a view in front of
/// it hides some of its letters and not all of them. What hides a text wholly, or dims it, puts it behind and does not
/// cut it.
class TextCuts {
public:
    /// The widgets as the UI shows them, in drawing order.
    explicit TextCuts(std::span<const WidgetView> widgets);

    /// For the widget at that place in the list; false for one that is not a text.
    bool isCut(std::size_t index) const { return cut_[index]; }

private:
    std::vector<bool> cut_;
};

} // namespace tess
