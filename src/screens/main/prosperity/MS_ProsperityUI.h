#pragma once

#include "screens/main/prosperity/ProsperityWidget.h"

namespace tess {

/// The main screen's prosperity widget.
class MS_ProsperityUI : public ProsperityWidget {
    void leaveScreen() override;
};

} // namespace tess
