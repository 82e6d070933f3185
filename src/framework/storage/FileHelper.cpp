/*
 * Reads, writes, copies and deletes files through the platform's Files object, and reads packaged
 * assets through assets(). Writing and copying both end in WriteFile, which makes the folder
 * first, so that a new path needs no preparation. CreateFile does not do this and relies on the
 * folder being there.
 */
#include "framework/storage/FileHelper.h"

#include "engine/assets/Assets.h"
#include "platform/Platform.h"

namespace tess::FileHelper {
namespace {

Files& files() {
    return platform().files();
}

// As a file path "a/b.txt" gives "a", and a bare "b.txt" gives an empty path.
Path folderOf(const std::string& path, bool isfilePath) {
    return isfilePath ? Path(path).parent_path() : Path(path);
}

} // namespace

FilePath::FilePath(std::string_view path, std::string_view extension) : text(std::string(path).append(extension)) {}

FilePath::FilePath(std::string_view dirPath, std::string_view fileName, std::string_view extension)
    : FilePath(std::string(dirPath).append("/").append(fileName), extension) {}

bool CreateDirectory(const std::string& path, bool isfilePath) {
    const Path folder = folderOf(path, isfilePath);
    // An empty folder counts as made, which lets WriteFile accept a bare file name.
    return folder.empty() || files().makeFolder(folder);
}

bool CreateFile(const FilePath& path) {
    return files().exists(path.text) || files().write(path.text, "");
}

bool WriteFile(std::string_view data, const FilePath& path) {
    return CreateDirectory(path.text, true) && files().write(path.text, data);
}

std::optional<std::string> ReadFile(const FilePath& path) {
    return files().read(path.text);
}

std::optional<std::string> readFileOrAsset(const FilePath& path, bool isResPath) {
    if (!isResPath)
        return ReadFile(path);
    // Asking first turns a missing asset into nullopt.
    return assets().exists(path.text) ? std::optional(assets().read(path.text)) : std::nullopt;
}

bool CopyDataToFile(const std::optional<std::string>& data, const FilePath& dest) {
    return data && WriteFile(*data, dest);
}

bool CopyFile(const FilePath& source, const FilePath& dest) {
    return CopyDataToFile(ReadFile(source), dest);
}

void DeleteFile(const FilePath& path) {
    // A folder is left alone; DeleteDirectory is the way to remove one.
    if (!files().isFolder(path.text))
        files().remove(path.text);
}

void DeleteDirectory(const std::string& path, bool isfilePath, bool isDelFile) {
    const Path folder = folderOf(path, isfilePath);
    // has_relative_path is false for an empty path and for a bare root such as "/", so neither is
    // ever removed.
    if (folder.has_relative_path() && files().isFolder(folder) && (isDelFile || files().list(folder).empty()))
        files().remove(folder);
}

} // namespace tess::FileHelper

std::string tess::DataPath::GetDataPath(const std::string& filePath, bool isDefault) {
    return isDefault ? platform().dataFolder().string() + "/" + filePath : filePath;
}
