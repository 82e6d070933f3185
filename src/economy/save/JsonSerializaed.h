#pragma once

#include "config/Record.h"
#include "framework/storage/FileHelper.h"
#include "platform/Escaped.h"
#include "platform/Log.h"

/// A debugging aid with the shape of NormalSerializaed: it saves nothing, and loading only shows a text in the log.
namespace tess::JsonSerializaed {

inline constexpr std::string_view extension = ".txt";

template <class T>
void Save(const T& /*t*/, const std::string& /*path*/, bool /*isResPath*/) {}

/// Always null.
template <class T>
Shared<T> Load(const std::string& path, bool isResPath) {
    const std::optional<std::string> text = FileHelper::readFileOrAsset({path, extension}, isResPath);
    if (text || !isResPath) {
        log::info("[JsonSerializaed Load][TYPE]:{}", T::kRecordName);
        log::info("[File]:{}{}", path, extension);
        log::info("[FileContent]:{}", log::escaped(text.value_or("")));
    }
    return nullptr;
}

template <class T>
void Save(const T& t, const std::string& dirPath, const std::string& fileName, bool isResPath) {
    Save(t, dirPath + "/" + fileName, isResPath);
}

template <class T>
Shared<T> Load(const std::string& dirPath, const std::string& fileName, bool isResPath) {
    return Load<T>(dirPath + "/" + fileName, isResPath);
}

} // namespace tess::JsonSerializaed
