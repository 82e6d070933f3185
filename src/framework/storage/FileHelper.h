#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text files by path. A file is named whole, as a path and an extension, or as a folder, a name and an extension.
/// What cannot be written is logged and answered with false.
namespace tess::FileHelper {

/// A file's path in any of its three forms: `"a/b.txt"`, `{"a/b", ".txt"}` or `{"a", "b", ".txt"}`.
struct FilePath {
    FilePath(const char* filePath) : text(filePath) {}
    FilePath(std::string filePath) : text(std::move(filePath)) {}
    FilePath(std::string_view path, std::string_view extension);
    FilePath(std::string_view dirPath, std::string_view fileName, std::string_view extension);

    std::string text;
};

/// Makes the folder that a file lies in or, when the path is not a file's, that folder itself.
bool CreateDirectory(const std::string& path, bool isfilePath);

/// Makes an empty file unless there is one.
bool CreateFile(const FilePath& path);

/// Replaces the file's content, making its folder first.
bool WriteFile(std::string_view data, const FilePath& path);

std::optional<std::string> ReadFile(const FilePath& path);
/// The same, or with `isResPath` the packaged asset of that path.
std::optional<std::string> readFileOrAsset(const FilePath& path, bool isResPath);

/// Without data, or without a source, nothing is made.
bool CopyDataToFile(const std::optional<std::string>& data, const FilePath& dest);
bool CopyFile(const FilePath& source, const FilePath& dest);

void DeleteFile(const FilePath& path);

/// Deletes the folder that CreateDirectory would make: with its content if `isDelFile`, else only when it is empty.
/// An empty folder name deletes nothing, and failures are ignored.
void DeleteDirectory(const std::string& path, bool isfilePath, bool isDelFile);

} // namespace tess::FileHelper

namespace tess::DataPath {

/// The path inside the data folder if `isDefault`, else as it stands.
std::string GetDataPath(const std::string& filePath, bool isDefault);

} // namespace tess::DataPath
