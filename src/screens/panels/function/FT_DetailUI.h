#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// The three figures in the function panel's header: coins a tap, coins a second, and fish. Pressing one explains it in
/// a bubble.
class FT_DetailUI : public UIBase {
public:
    void Init();
    void updateAll() const;

private:
    enum class Figure { None, Click, Second, Fish };

    void onRegisterEvent() override;
    void updateClickEarning() const;
    void updateSecondEarning() const;
    void updateFish() const;

    void bindFigure(std::string_view path, Figure figure);
    void onClickDesAnim(Figure figure, Vec3 position);
    static std::string explanationOf(Figure figure);

    /// The one that the bubble explains.
    Figure cueClickDesIndex = Figure::None;
};

} // namespace tess
