/*
 * Moves instances between two lists per key: CloseList for those waiting and OpenList for those
 * handed out. Open() takes from the front of the first and Close() appends to it, so the instance
 * that has waited longest goes out next. Both lists hold handles, which turn null when a node is
 * destroyed elsewhere.
 */
#include "framework/resources/ObjectPool.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace tess {

ObjectPool::ObjectPool(const std::vector<ObjectPoolConfig>& configs) {
    for (const ObjectPoolConfig& config : configs)
        GenerateObject(config);
}

Node& ObjectPool::rootNode() {
    constexpr const char* kRootName = "ObjPool_Clone";
    // The root may have been destroyed since the last call, so it is looked up by name before a
    // new one is made.
    if (!allRoot)
        allRoot = world().find(kRootName);
    if (!allRoot)
        allRoot = Node::create(kRootName, world().find("GameObjectPool"));
    return *allRoot;
}

void ObjectPool::GenerateObject(const ObjectPoolConfig& config) {
    if (!config.Target)
        return;
    // Registering a key again replaces its template and adds to the stock already there.
    ObjectList& list = listDictionary[config.Key];
    list.Target = config.Target;
    Node& stock = Node::create(config.Key + "_Clone", &rootNode());
    for (int i = 0; i < config.Count; ++i) {
        Node& instance = instantiate(*config.Target, &stock);
        instance.setActive(false);
        list.CloseList.emplace_back(instance);
    }
}

Node* ObjectPool::Open(std::string_view key, Node* root) {
    const auto entry = listDictionary.find(key);
    if (entry == listDictionary.end()) {
        log::info("不存在对应Key");
        return nullptr;
    }
    ObjectList& list = entry->second;
    // Destroyed instances are dropped first, so that the front of CloseList is a live node.
    std::erase(list.OpenList, nullptr);
    std::erase(list.CloseList, nullptr);
    // Grows by one at a time. With a stock of 5 all out, the sixth call makes one more, and the
    // pool keeps 6 once they are back.
    if (list.CloseList.empty())
        list.CloseList.emplace_back(instantiate(*list.Target, &rootNode()));

    Node& instance = *list.CloseList.front();
    list.CloseList.pop_front();
    list.OpenList.emplace_back(instance);
    if (root)
        instance.setParent(root, false);
    // Activated after the move, so that components wake up under their final parent.
    instance.setActive(true);
    return &instance;
}

void ObjectPool::Close(std::string_view key, Node& target) {
    const auto entry = listDictionary.find(key);
    // Erasing from OpenList also tests that the instance is out. A second Close() of the same node
    // erases nothing and returns, which keeps it from entering CloseList twice and being handed
    // out to two users.
    if (entry == listDictionary.end() || std::erase(entry->second.OpenList, Handle<Node>(target)) == 0)
        return;
    target.setActive(false);
    target.setParent(&rootNode(), false);
    entry->second.CloseList.emplace_back(target);
}

} // namespace tess
