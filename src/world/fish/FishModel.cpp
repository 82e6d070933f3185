/*
 * Loads a species' model under a parent, using the id for both prefab and node name: 4001 gives
 * Fish_4001.
 */
#include "world/fish/FishModel.h"

#include "framework/resources/ResourcesMgr.h"

#include <string>

namespace tess {

Node* createFishModel(int fishId, Node& parent) {
    const std::string id = std::to_string(fishId);
    Node* model = ResourcesMgr::getInst().getPrefab("Model/Fish/Fish_" + id, &parent);
    if (model)
        model->setName(id);
    return model;
}

} // namespace tess
