#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/AtlasTexture.h"
#include "engine/ui/draw/DrawList.h"

namespace tess {

class Graphics;
class WidgetList;
class WorldGraphic;

/// Draws widgets, and the texts and sprites that stand in the scene, from one atlas. A service of the World.
class UIRenderer {
public:
    UIRenderer();

    void draw(const WidgetList& widgets, Graphics& graphics);

    void add(WorldGraphic& graphic);
    void remove(WorldGraphic& graphic);

private:
    void drawWorldGraphics(Graphics& graphics);
    void submit(Graphics& graphics);

    Atlas atlas_;
    AtlasTexture pages_;
    DrawList list_;
    Material fromAtlas_;
    Material fromTexture_;
    /// The textures of the last frame and of this one. Holding them here lets a large picture go once it is hidden.
    std::vector<std::shared_ptr<Texture>> lastTextures_;
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<Handle<WorldGraphic>> worldGraphics_;
};

} // namespace tess
