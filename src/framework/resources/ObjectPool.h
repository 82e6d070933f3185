#pragma once

#include "engine/core/Handle.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tess {

class Node;

/// Keeps instances of templates for reuse. They wait, inactive, below the node "ObjPool_Clone". A pool grows when all
/// its instances are out, and makes up for those that were destroyed with a view or a scene.
class ObjectPool {
public:
    struct ObjectPoolConfig {
        std::string Key;
        /// A template, which lives as long as the world. Null leaves the key unregistered.
        const Node* Target = nullptr;
        /// How many instances to make in advance.
        int Count = 0;
    };

    static ObjectPoolConfig Config(std::string key, int count, const Node* target) {
        return {std::move(key), target, count};
    }

    ObjectPool() = default;
    explicit ObjectPool(const std::vector<ObjectPoolConfig>& configs);

    void GenerateObject(const ObjectPoolConfig& config);
    bool has(std::string_view key) const { return listDictionary.contains(key); }

    /// Hands out an active instance, under `root` if one is given. An unknown key is logged and gives null.
    Node* Open(std::string_view key, Node* root = nullptr);

    /// Takes an instance back. One that is not out under this key is left as it is.
    void Close(std::string_view key, Node& target);

private:
    struct ObjectList {
        const Node* Target = nullptr;
        std::vector<Handle<Node>> OpenList;
        std::deque<Handle<Node>> CloseList;
    };

    Node& rootNode();

    std::map<std::string, ObjectList, std::less<>> listDictionary;
    Handle<Node> allRoot;
};

} // namespace tess
