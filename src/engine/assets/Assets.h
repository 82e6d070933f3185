#pragma once

#include "engine/assets/Markup.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace tess {

/// The packaged files, by their path below the asset folder, and what has been made from them.
/// What is loaded is shared by all who ask for it and kept until the World ends. No path leads out of the folder.
class Assets {
public:
    Assets();
    ~Assets();

    bool exists(std::string_view file) const;

    /// The bytes of a file. Throws AssetError.
    std::string read(std::string_view file) const;

    /// The root element of an XML file, as it is written. Throws AssetError.
    Markup readMarkup(std::string_view file) const { return Markup::parse(read(file), file); }

    /// Where a file or folder lies on disk, for libraries that open files themselves. Empty for a bad path.
    std::filesystem::path locate(std::string_view file) const;

    /// The T of a path, made by `make` when it is first asked for. When `make` throws, that is logged as a problem,
    /// once, and the answer is null from then on.
    template <class T, class Make>
    std::shared_ptr<T> load(std::string_view path, Make&& make) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path, [&]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(make()));
        }));
    }

    /// Puts bytes in the place of a file, for this World only.
    void provide(std::string file, std::string bytes) { provided_[std::move(file)] = std::move(bytes); }

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    std::shared_ptr<void> loadErased(std::type_index type, std::string_view path,
                                     const std::function<std::shared_ptr<void>()>& make);

    std::filesystem::path root_;
    ByPath<std::string> provided_;
    std::map<std::type_index, ByPath<std::shared_ptr<void>>> loaded_;
};

/// The assets of the current World.
Assets& assets();

} // namespace tess
