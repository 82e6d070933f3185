#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

/// The picture and the name of the AlbumEntry that it is opened with, and the day it was first got. Any tap ends it.
class Pic_IntroducePopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;

private:
    void onMeshClick();
};

} // namespace tess
