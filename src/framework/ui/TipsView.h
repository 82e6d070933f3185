#pragma once

#include "framework/ui/UIBase.h"

#include <string>

namespace tess {

/// A toast: a short text that pops in and destroys itself after one second of game time.
class TipsView : public UIBase {
public:
    /// Style 2 stands on the child "bg", every other on "bgNormal".
    void Init(const std::string& str, int index = 1);
    void CloseTipsView();
};

} // namespace tess
