#pragma once

#include "engine/ui/Sprite.h"
#include "framework/ui/UIBase.h"
#include "screens/panels/album/AlbumEntry.h"

namespace tess {

/// A tile of the album: a silhouette until the player has owned the thing, and then its picture, which can be pressed.
class Pic_Item : public UIBase {
public:
    static void describe(Attributes& attributes);

    void Init(const AlbumEntry& shown);
    void Refresh();
    bool IsShowDian() const { return entry.isNew(); }

private:
    void onIconClick();

    Handle<Button> btn_Click;
    /// The background of an owned tile.
    SpritePtr reward_Sp;
    AlbumEntry entry{};
};

} // namespace tess
