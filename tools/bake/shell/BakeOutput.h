#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// The bytes of a PNG file, from rows of straight-alpha RGBA, top row first.
std::string encodePng(int width, int height, std::span<const std::uint8_t> rgba);

/// Where one job puts what it bakes. Paths are relative to the assets folder. A path that exists among the hand-made
/// resources is not written, since that file takes its place. A failed write throws.
class BakeOutput {
public:
    BakeOutput(std::filesystem::path assets, std::filesystem::path resources);

    void write(const std::string& path, std::string_view bytes);
    void writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

    /// Every path given so far, written or replaced.
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::filesystem::path assets_;
    std::filesystem::path resources_;
    std::vector<std::string> paths_;
};

} // namespace tess
