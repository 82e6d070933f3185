/*
 * Reads a group's layout, one land with its placed ornaments, from a JSON asset and hands out
 * copies of the ornaments. Any exception while reading ends in load, which logs it and returns no
 * layout, so callers never get half of one.
 */
#include "economy/UserOrnamentGroupEditorData.h"

#include "engine/assets/Assets.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace tess {
namespace {

// Turns a null row into an exception, so an unknown id ends the reading before a record is built
// on it.
template <class Row>
Shared<Row> required(Shared<Row> row) {
    if (!row)
        throw std::runtime_error("it names a row that the tables lack");
    return row;
}

// A missing key makes at() throw, so each entry needs its id and all three placement values.
Shared<UserOrnamentInfo> readOrnament(const nlohmann::json& entry) {
    auto ornament = std::make_shared<UserOrnamentInfo>(
        required(ResourcesMgr::getInst().getOrnamentInfo(entry.at("id"))), OrnamentUserType::PackageSale);
    entry.at("localPosition").get_to(ornament->localPosition);
    entry.at("localEurAngle").get_to(ornament->localEurAngle);
    entry.at("lossySacle").get_to(ornament->lossySacle);
    return ornament;
}

} // namespace

std::optional<UserOrnamentGroupEditorData> UserOrnamentGroupEditorData::load(int editorDataId) {
    const std::string path = fmt::format("Data/OrnamentGroupData/{}.json", editorDataId);
    try {
        const nlohmann::json file = nlohmann::json::parse(assets().read(path));
        UserOrnamentGroupEditorData layout;
        // The land is built before the ornaments because each of them stores its uniqueID.
        layout.userLandInfo = std::make_shared<UserLandInfo>(
            required(ResourcesMgr::getInst().getLandInfo(file.at("land"))), LandUserType::PackageSale);
        for (const nlohmann::json& entry : file.at("ornaments")) {
            const auto& ornament = layout.userOrnamentInfoLst.emplace_back(readOrnament(entry));
            ornament->idleIndex = 1;
            ornament->uniqueLandID = layout.userLandInfo->uniqueID;
        }
        return layout;
    } catch (const std::exception& error) {
        log::problem("The layout {} cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

// Copies record by record, since copying the list alone would share the same ornaments through its
// pointers.
SharedList<UserOrnamentInfo> UserOrnamentGroupEditorData::getCopyUserOrnamentInfo() const {
    SharedList<UserOrnamentInfo> copies;
    for (const auto& ornament : userOrnamentInfoLst)
        copies.push_back(ornament->getCopyInfo());
    return copies;
}

} // namespace tess
