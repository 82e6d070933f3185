#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

struct CheckTipsView_Open;

/// A yes/no dialog. It stays until a button is pressed, runs that answer's action, and destroys itself.
class CheckTipsView : public UIBase {
public:
    void Init(const CheckTipsView_Open& openInfo);
    void CloseTipsView();

private:
    void answer(const Action& action);
};

} // namespace tess
