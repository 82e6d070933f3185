#pragma once

#include "economy/save/ObjectGraph.h"
#include "framework/storage/FileHelper.h"
#include "platform/Log.h"

/// Any record as a file in the save's format. Paths are given without their extension.
namespace tess::NormalSerializaed {

inline constexpr std::string_view extension = ".bytes";

/// Replaces the file, making its folder first. A failure is logged and answered with false.
template <Record T>
bool Save(const T& t, const std::string& path) {
    log::info("[NormalSerializaed] Save<{}> {}{}", T::kRecordName, path, extension);
    return FileHelper::WriteFile(nrbf::serialize(t), {path, extension});
}

/// From the packaged assets if `isResPath`. Null when the file is missing or holds no T.
template <Record T>
Shared<T> Load(const std::string& path, bool isResPath) {
    log::info("[NormalSerializaed] Load<{}> {}{}", T::kRecordName, path, extension);
    const std::optional<std::string> bytes = FileHelper::readFileOrAsset({path, extension}, isResPath);
    try {
        return bytes ? nrbf::deserialize<T>(*bytes) : nullptr;
    } catch (const nrbf::FormatError& error) {
        log::warning("{}{}: {}", path, extension, error.what());
        return nullptr;
    }
}

template <Record T>
bool Save(const T& t, const std::string& dirPath, const std::string& fileName) {
    return Save(t, dirPath + "/" + fileName);
}

template <Record T>
Shared<T> Load(const std::string& dirPath, const std::string& fileName, bool isResPath) {
    return Load<T>(dirPath + "/" + fileName, isResPath);
}

} // namespace tess::NormalSerializaed
