#pragma once

#include "platform/Platform.h"

namespace tess {

/// The real file system, except that one kind of operation fails. A failing write leaves half its bytes behind, as
/// on a full disk.
class FaultyFiles : public Files {
public:
    enum class Step { None, Read, Write, Sync, Rename, Remove };

    /// Puts one into the current platform, which owns it.
    static FaultyFiles& install() {
        platform().setFiles(std::make_unique<FaultyFiles>());
        return static_cast<FaultyFiles&>(platform().files());
    }

    std::optional<std::string> read(const Path& file) const override {
        return failing == Step::Read ? std::nullopt : Files::read(file);
    }
    bool write(const Path& file, std::string_view bytes, Access access = Access::Usual) override {
        const bool fails = failing == Step::Write;
        return Files::write(file, fails ? bytes.substr(0, bytes.size() / 2) : bytes, access) && !fails;
    }
    bool sync(const Path& path) override { return failing != Step::Sync && Files::sync(path); }
    bool rename(const Path& from, const Path& to) override {
        return failing != Step::Rename && Files::rename(from, to);
    }
    bool remove(const Path& path) override { return failing != Step::Remove && Files::remove(path); }

    Step failing = Step::None;
};

} // namespace tess
