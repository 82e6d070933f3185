#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

enum class OrnamentType;

/// The test panel's ornaments, a list for each type. They are always bought, and only recorded: the tank seats them at
/// its next load.
class Tp_Ornament : public UIBase {
public:
    void start() override;

    /// Lists what each owned ornament earns that shares its steps with this one. Nothing opens unless this one is
    /// owned.
    void openPopout(int id);

private:
    void addList(OrnamentType type, std::string_view title);

    Handle<Node> curDetailPopout;
};

} // namespace tess
