#pragma once

#include "engine/render/GlObject.h"

namespace tess {

class Atlas;

/// The pages of an atlas on the graphics card, as one array texture that grows with it. Needs a context.
class AtlasTexture {
public:
    /// Uploads what is new in the atlas, and makes this the array texture of unit 0.
    void bind(Atlas& atlas);

private:
    void grow(int pages);

    GlObject texture_{GlObject::Kind::Texture};
    int pages_ = 0;
};

} // namespace tess
