/*
 * Answers requests for files, first from the bytes set by provide and then from the disk below
 * root_, and keeps one shared result for a type and path. Failures to read leave as AssetError,
 * while a failure to make an asset ends in loadErased as a log line and a stored null.
 */
#include "engine/assets/Assets.h"

#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>
#include <fstream>

namespace tess {

Assets::Assets() : root_(platform().assetFolder()) {}

Assets::~Assets() = default;

bool Assets::exists(std::string_view file) const {
    std::error_code ignored;
    return provided_.contains(file) || std::filesystem::is_regular_file(locate(file), ignored);
}

std::string Assets::read(std::string_view file) const {
    if (const auto found = provided_.find(file); found != provided_.end())
        return found->second;

    const std::filesystem::path path = locate(file);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw AssetError(file, "no such asset");

    std::string bytes(size, '\0');
    // A read that comes up short sets the stream's fail state too, so half a file is not returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw AssetError(file, "cannot be read");
    return bytes;
}

std::filesystem::path Assets::locate(std::string_view file) const {
    // Saved records carry parts of asset paths, so a path is not to be trusted.
    const std::filesystem::path path(file);
    // The test goes by path component, so "a/../b" is refused and "a..b" passes. The empty answer
    // names no file, which makes exists false and read throw.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end())
        return {};
    return root_ / path;
}

std::shared_ptr<void> Assets::loadErased(std::type_index type, std::string_view path,
                                         const std::function<std::shared_ptr<void>()>& make) {
    // Keyed by type as well as path, so that the static cast in load gets back the type that was
    // stored.
    ByPath<std::shared_ptr<void>>& ofType = loaded_[type];
    if (const auto found = ofType.find(path); found != ofType.end())
        return found->second;

    // Entered before it is made, so that an asset that needs itself finds null instead of looping.
    std::shared_ptr<void>& asset = ofType[std::string(path)];
    try {
        // make may load further assets into the same map. The reference stays valid because
        // std::map does not move its entries.
        asset = make();
    } catch (const AssetError& error) {
        log::problem("{}", error.what());
    } catch (const std::exception& error) {
        log::problem("{}: {}", path, error.what());
    }
    return asset;
}

Assets& assets() {
    return world().service<Assets>();
}

} // namespace tess
