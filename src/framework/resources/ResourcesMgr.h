#pragma once

#include "config/GameExcelCfg.h"
#include "engine/math/Color.h"
#include "framework/SingletonOfMono.h"

#include <string_view>

namespace tess {

struct AudioClip;
class Sprite;

/// The configuration tables, and the packaged assets by their short paths. A missing asset is a logged problem and
/// gives null. A new instance keeps its template's local pose, or with `worldPositionStays` has it in the world.
class ResourcesMgr : public SingletonOfMono<ResourcesMgr>, public GameExcelCfg {
public:
    /// Loads the tables. When they are missing or unreadable, the game is stopped and the answer is false.
    bool Init();
    /// The same, but it throws.
    void InitAllCfg();

    const LanguageData& GetLanguageData() const { return languageData; }

    /// "Images/" + path.
    static std::shared_ptr<Sprite> loadSprite(std::string_view path);
    /// "Sounds/" + audioName.
    static std::shared_ptr<const AudioClip> getAudio(std::string_view audioName);

    /// An instance of "Prefabs/UI/" + prefabName, by default under the node "Canvas".
    static Node* getUI(std::string_view prefabName, Node* parent = nullptr, bool worldPositionStays = false);
    /// An instance of "Prefabs/Effect/" + prefabName, by default at the top of the scene.
    static Node* getEffect(std::string_view prefabName, Node* parent = nullptr, bool worldPositionStays = false);
    /// An instance of "Prefabs/" + path, by default under this manager's node.
    Node* getPrefab(std::string_view path, Node* parent = nullptr, bool worldPositionStays = false) const;
    /// An instance of "Prefabs/AnimationVantor" + path.
    Node* getAnimationVantor(std::string_view path, Node* parent, bool worldPositionStays = false) const;

    /// The template "Prefabs/" + path itself.
    static const Node* loadTransfromPrefab(std::string_view path);

    /// Clear for a text that names no colour.
    static Color HtmlToColor(std::string_view hex) { return Color::fromHtml(hex).value_or(kClear); }
    static void OnDestoryEvent(Node& go, float delayTime = 0) { go.destroy(delayTime); }
};

} // namespace tess
