#pragma once

#include "screens/main/prosperity/ProsperityWidget.h"

namespace tess {

/// The function panel's prosperity widget.
class FT_ProsperityUI : public ProsperityWidget {
private:
    void leaveScreen() override;
};

} // namespace tess
