/*
 * Gives each of three templates a pool, keyed by the last part of its path. The Open functions go
 * through open(), which stocks the pool on first use, and the Close functions derive the same key
 * to return an instance. Each instance must go back through the Close that matches its Open, since
 * under another key it is left as it is.
 */
#include "framework/resources/ObjectPoolMgr.h"

#include "engine/scene/Template.h"

namespace tess {
namespace {

// The last parts of these paths must differ, or two templates would share one pool.
constexpr std::string_view Click_Effect = "Prefabs/Effect/Click_Effect";
constexpr std::string_view Click_Effect_3D = "Prefabs/Effect/Click_Effect_3D";
constexpr std::string_view Mode_Coin = "Prefabs/Model/jinbi";
constexpr int kMadeInAdvance = 5;

std::string_view keyOf(std::string_view templatePath) {
    // "Prefabs/Effect/Click_Effect" gives "Click_Effect". Without a slash, rfind() returns npos,
    // adding 1 wraps to 0, and the whole path is the key.
    return templatePath.substr(templatePath.rfind('/') + 1);
}

void showEarning(const Node* effect, Vec3 startPos, const std::string& str) {
    // The effect is null when its template could not be loaded; the earning is then simply not
    // shown.
    if (effect)
        effect->require<IClickEffect>().show(str, startPos);
}

} // namespace

TESS_COMPONENT(ObjectPoolMgr);

Node* ObjectPoolMgr::open(std::string_view templatePath, Node* parent) {
    const std::string_view key = keyOf(templatePath);
    // A missing template leaves the key unregistered, so Open() below returns null and the next
    // call tries to load it again.
    if (!pool.has(key))
        pool.GenerateObject(ObjectPool::Config(std::string(key), kMadeInAdvance, loadTemplate(templatePath)));
    return pool.Open(key, parent);
}

void ObjectPoolMgr::OpenClickEffect(Node* parent, Vec3 startPos, const std::string& str) {
    showEarning(open(Click_Effect, parent), startPos, str);
}

void ObjectPoolMgr::CloseClickEffect(Node& target) {
    pool.Close(keyOf(Click_Effect), target);
}

void ObjectPoolMgr::OpenClickEffect_3D(Node* parent, Vec3 startPos, const std::string& str) {
    showEarning(open(Click_Effect_3D, parent), startPos, str);
}

void ObjectPoolMgr::CloseClickEffect_3D(Node& target) {
    pool.Close(keyOf(Click_Effect_3D), target);
}

Node* ObjectPoolMgr::OpenModeCoin(Node* parent) {
    return open(Mode_Coin, parent);
}

void ObjectPoolMgr::CloseModeCoin(Node& target) {
    pool.Close(keyOf(Mode_Coin), target);
}

} // namespace tess
