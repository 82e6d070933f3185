#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/ViewBase.h"
#include "screens/panels/Entrance.h"
#include "screens/panels/album/Pic_Item.h"

namespace tess {

/// The album: a page of fish, and a page of decorations with a list for the lands and for each type of ornament.
/// A tab has a dot while something under it is new, or until it is chosen.
class PicturePanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

private:
    /// The fish page is list 0, and the lists of the decorations page follow in the order of their tabs.
    struct List {
        Handle<Node> scroll;
        Handle<Toggle> tab;
        Handle<Node> dot;
        RowList<Pic_Item> tiles;
    };

    void onRegisterEvent() override;
    void addList(Node& scroll, std::string_view tileName, const std::vector<AlbumEntry>& entries, Node& tab,
                 std::string_view dotPath);
    void buildDecorationLists();
    void Refresh();
    void showBadge() const;
    void onFishTabChange(bool isOn);
    void onDecorationsTabChange(bool isOn);
    void onSubTabChange(int list, bool isOn);
    void popIn(int list);
    void onCloseClick();

    std::vector<List> lists;
    /// The list of the decorations page that was chosen last; 0 before any was.
    int curOrnamentPicIndex = 0;
    Entrance entrance;
};

} // namespace tess
