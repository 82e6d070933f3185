/*
 * Converts the configuration tables from and to JSON by walking the members that TESS_RECORD
 * lists, so the keys are the member names and a new table or column needs no code here. A missing
 * key or a value of the wrong type stops the reading, while unknown keys are ignored. Run-time
 * fields that follow a row's columns are neither read nor written.
 */
#include "config/GameExcelCfg.h"
#include "config/Members.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

// The asset is an object with a list of rows for each table, and a row is an object of its columns.
namespace tess {
namespace {

using Json = nlohmann::ordered_json;

template <class Row>
void readRows(const Json& list, std::vector<Row>& rows) {
    // get_ref throws unless the value is an array. A plain loop would accept null as an empty
    // table and walk the values of an object.
    for (const Json& object : list.get_ref<const Json::array_t&>())
        forEachColumn(rows.emplace_back(),
                      [&](std::string_view name, auto& column) { object.at(name).get_to(column); });
}

template <class Row>
Json writeRows(const std::vector<Row>& rows) {
    Json list = Json::array();
    for (const Row& row : rows) {
        Json& object = list.emplace_back();
        forEachColumn(row, [&](std::string_view name, const auto& column) { object[name] = column; });
    }
    return list;
}

} // namespace

GameExcelCfg GameExcelCfg::fromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so the next check covers both cases.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        throw std::runtime_error("the configuration tables are not a JSON object");

    GameExcelCfg config;
    forEachMember(config, [&](std::string_view name, auto& table) {
        try {
            // The lookup of the table is inside the try as well, so a table that is missing is
            // also reported by name.
            readRows(root.at(name), table.rows());
        } catch (const Json::exception& error) {
            throw std::runtime_error(fmt::format("the configuration table {} is unreadable: {}", name, error.what()));
        }
    });
    return config;
}

std::string GameExcelCfg::toJson() const {
    // This JSON type keeps keys in the order they are added, so the output follows the order of
    // the TESS_RECORD list.
    Json root;
    forEachMember(*this, [&](std::string_view name, const auto& table) { root[name] = writeRows(table.rows()); });
    return root.dump();
}

} // namespace tess
