#pragma once

#include "framework/seams/DataPointMgr.h"
#include "framework/ui/UIBase.h"

namespace tess {

class FeedingEntry;
class FingerUI;
enum class GiftType;

/// The buttons of the main screen that lead to every other screen, with their red dots, and the tray that folds the
/// less used ones away. It sits on the main screen's "bg", and brings them up to date once a second.
class FeatureButtons : public UIBase {
public:
    void Init(FingerUI& finger);

    /// Folds the left group when it is unfolded, and unfolds it when it is folded.
    void onLeftGroupToggleClick();
    /// Unfolds the left group if it is folded, so that a finger can point into it.
    void unfoldLeftGroup();

private:
    void onRegisterEvent() override;

    /// A click runs the action, and is then reported.
    void bindFeature(std::string_view path, DataPointMgr::Name report, Action open);
    void bindGift(std::string_view path, GiftType type, std::string_view popout);

    void refresh();
    void updaDiancCtrl() const;
    void updateGift(std::string_view path, GiftType type, int step) const;
    std::string_view trayClip() const;

    Handle<FeedingEntry> feeding;
    /// 1 while the left group is unfolded, 0 while it is folded; the tray shows the end of the clip that it names.
    int leftToggleIndex = 0;
};

} // namespace tess
