#pragma once

#include <limits>

namespace tess {

class Function_ShopUI;

/// Puts an ornament on a land by a double tap, without the editor, while the decoration catalogue is shown.
/// The key P shows its controls: a switch, and a field for the ornament's id.
class TestPlacement {
public:
    void update();

private:
    void onTouchDown(Function_ShopUI& catalogue);

    double lastTime = std::numeric_limits<double>::lowest();
};

} // namespace tess
