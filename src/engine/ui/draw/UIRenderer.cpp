/*
 * Widgets and scene graphics are painted into one shared draw list, which submit then sends out
 * batch by batch. draw handles the widget entries, and drawWorldGraphics runs off the onSceneDrawn
 * signal. Both clear the list before painting, since submit leaves it filled. submit notes the
 * textures it binds in textures_, and draw hands them on to lastTextures_, so they are held for
 * one more draw.
 */
#include "engine/ui/draw/UIRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetList.h"
#include "engine/ui/WorldGraphic.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Font.h"

namespace tess {
namespace {

// Half a step of an 8-bit channel: an alpha below it would round to 0 of 255.
constexpr float kFaintest = 0.5f / 255;

/// From a widget's own space onto the plane of the canvas.
Mat4 toCanvasPlane(const WidgetList::Entry& entry) {
    const Mat4& toWorld = entry.rect->node().localToWorld();
    const auto flat = [&](int column) { return Vec2(toWorld[column]) * entry.scale; };
    return {Vec4(flat(0), 0, 0), Vec4(flat(1), 0, 0), Vec4(0), Vec4(flat(3) + entry.shift, CanvasSpace::kDepth, 1)};
}

void paintWidget(Painter& painter, const WidgetList::Entry& entry, float pixelsPerWorldUnit) {
    Graphic& graphic = *entry.graphic;
    const Color color = graphic.color() * Color{entry.brightness, entry.brightness, entry.brightness, entry.alpha};
    // A graphic that may paint outside its rectangle can't be judged by it, so only one that stays
    // inside is dropped for missing the clip.
    if (color.a < kFaintest || (graphic.staysInRect() && entry.rect->worldRect().intersection(entry.clip).empty()))
        return;
    const Mat4 toPlane = toCanvasPlane(entry);
    // The root of the change in area is one mean scale for both axes: 4 times across and 1 time
    // down gives 2. Mirroring makes the determinant negative, hence abs; 0 means the widget is
    // squashed flat.
    const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(toPlane))));
    if (scale == 0)
        return;
    painter.begin(toPlane, entry.clip,
                  {.color = color,
                   .material = graphic.material().get(),
                   .pixelsPerUnit = scale * pixelsPerWorldUnit,
                   .grey = graphic.grey() || entry.grey || entry.greyFace == &graphic.node(),
                   .greyOutlines = entry.greyFace != nullptr,
                   .additive = graphic.additive()});
    graphic.paint(painter);
}

void paintInScene(Painter& painter, WorldGraphic& graphic, const CameraView& view, float targetHeight) {
    Mat4 toWorld = graphic.node().localToWorld();
    // The x axis is flipped where it runs against the view's first axis, so that a graphic seen
    // from behind is not mirrored.
    toWorld[0] *= std::copysign(WorldGraphic::kUnitSize, glm::dot(Vec3(toWorld[0]), view.axes[0]));
    toWorld[1] *= WorldGraphic::kUnitSize;
    const float pixelsPerUnit = view.sizeOnScreen({toWorld[3], glm::length(toWorld[1])}) * targetHeight / 2;
    if (graphic.alpha() < kFaintest || pixelsPerUnit <= 0)
        return;
    painter.begin(toWorld, std::nullopt, {.color = graphic.color(), .pixelsPerUnit = pixelsPerUnit});
    graphic.paint(painter);
}

} // namespace

// fromTexture_ is built from fromAtlas_ before the keyword is set, which leaves ATLAS to
// fromAtlas_ alone. This needs fromAtlas_ to be declared first.
UIRenderer::UIRenderer()
    : fromAtlas_(Shader::find("UI/Widget"), RenderState::overlay(Blend::Premultiplied)), fromTexture_(fromAtlas_) {
    fromAtlas_.setKeyword("ATLAS", true);
    renderSystem().onSceneDrawn.connect([this](Graphics& graphics) { drawWorldGraphics(graphics); });
}

void UIRenderer::add(WorldGraphic& graphic) {
    worldGraphics_.emplace_back(graphic);
}

void UIRenderer::remove(WorldGraphic& graphic) {
    std::erase(worldGraphics_, Handle(graphic));
}

void UIRenderer::draw(const WidgetList& widgets, Graphics& graphics) {
    const float worldHeight = CanvasSpace::size().y * CanvasSpace::kWorldUnitsPerUnit;
    Painter painter(list_, atlas_, world().service<Font>());
    list_.clear();
    for (const WidgetList::Entry& entry : widgets.entries())
        if (entry.graphic)
            paintWidget(painter, entry, static_cast<float>(graphics.targetSize().y) / worldHeight);
    submit(graphics);
    // The swap has to follow submit, which fills textures_. What the clear then releases are the
    // textures of the draw before.
    lastTextures_.swap(textures_);
    textures_.clear();
    fromTexture_.setTexture("_MainTex", nullptr);
}

void UIRenderer::drawWorldGraphics(Graphics& graphics) {
    Painter painter(list_, atlas_, world().service<Font>());
    list_.clear();
    // Handles are followed without a check, so a graphic must be removed before it goes away.
    for (const Handle<WorldGraphic>& graphic : worldGraphics_)
        if (graphics.view().shows(graphic->node().layer()))
            paintInScene(painter, *graphic, graphics.view(), static_cast<float>(graphics.targetSize().y));
    submit(graphics);
}

void UIRenderer::submit(Graphics& graphics) {
    for (const DrawList::Batch& batch : list_.batches()) {
        const DrawList::Surface& surface = batch.surface;
        if (!surface.material && !surface.texture) {
            pages_.bind(atlas_);
            graphics.draw(list_.mesh(), batch.indices, fromAtlas_);
            continue;
        }
        Material& material = surface.material ? *surface.material : fromTexture_;
        // A graphic's material may be in use elsewhere, so its state is changed for this one draw
        // and then put back. Opaque becomes Alpha; other blends are kept.
        const RenderState ownState = material.state;
        material.state = RenderState::overlay(ownState.blend == Blend::Opaque ? Blend::Alpha : ownState.blend);
        if (surface.texture)
            material.setTexture("_MainTex", textures_.emplace_back(surface.texture));
        graphics.draw(list_.mesh(), batch.indices, material);
        material.state = ownState;
    }
}

} // namespace tess
