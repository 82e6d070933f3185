/*
 * Finds packaged assets by short names: sounds and prefabs get their folder prefixed here, while a
 * sprite path goes to Sprite::load as it stands. The methods that make instances share one helper,
 * which decides how the parent is applied, and differ in folder and default parent. The
 * configuration tables take a separate path: Init or InitAllCfg has to succeed before the tables
 * hold content.
 */
#include "framework/resources/ResourcesMgr.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace tess {
namespace {

std::string joined(std::string_view folder, std::string_view path) {
    return std::string(folder).append(path);
}

// With worldPositionStays the instance is made without a parent, so its pose is already a world
// pose when setParent attaches it.
Node* makeInstance(const std::string& path, Node* parent, bool worldPositionStays) {
    Node* instance = instantiate(path, worldPositionStays ? nullptr : parent);
    if (instance && worldPositionStays)
        instance->setParent(parent);
    return instance;
}

} // namespace

TESS_COMPONENT(ResourcesMgr);

bool ResourcesMgr::Init() {
    log::info(">>>>>>>>>>>>>>>ResourcesMgr Init:");
    try {
        InitAllCfg();
        return true;
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end here as false.
        platform().fail(fmt::format("The game's tables ({}) cannot be read: {}", kAssetFile, error.what()));
        return false;
    }
}

void ResourcesMgr::InitAllCfg() {
    // If reading or parsing throws, the assignment is not reached and the earlier tables stay.
    static_cast<GameExcelCfg&>(*this) = fromJson(assets().read(kAssetFile));
}

SpritePtr ResourcesMgr::loadSprite(std::string_view path) {
    return Sprite::load(path);
}

std::shared_ptr<const AudioClip> ResourcesMgr::getAudio(std::string_view audioName) {
    auto clip = AudioClip::load(joined("Sounds/", audioName));
    if (!clip)
        log::problem("找不到对应的音频！ {}", audioName);
    return clip;
}

Node* ResourcesMgr::getUI(std::string_view prefabName, Node* parent, bool worldPositionStays) {
    return makeInstance(joined("Prefabs/UI/", prefabName), parent ? parent : world().find("Canvas"),
                        worldPositionStays);
}

Node* ResourcesMgr::getEffect(std::string_view prefabName, Node* parent, bool worldPositionStays) {
    return makeInstance(joined("Prefabs/Effect/", prefabName), parent, worldPositionStays);
}

Node* ResourcesMgr::getPrefab(std::string_view path, Node* parent, bool worldPositionStays) const {
    return makeInstance(joined("Prefabs/", path), parent ? parent : &node(), worldPositionStays);
}

Node* ResourcesMgr::getAnimationVantor(std::string_view path, Node* parent, bool worldPositionStays) const {
    // No separator is added: "/a" ends as "Prefabs/AnimationVantor/a". A null parent becomes this
    // manager's node in getPrefab.
    return getPrefab(joined("AnimationVantor", path), parent, worldPositionStays);
}

const Node* ResourcesMgr::loadTransfromPrefab(std::string_view path) {
    return loadTemplate(joined("Prefabs/", path));
}

} // namespace tess
