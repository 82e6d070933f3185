/*
 * Passes file work on to the platform's file service, making the parent folder before a write and
 * decoding pictures after a read.
 */
#include "screens/main/camera/QFileOperation.h"

#include "platform/Platform.h"

namespace tess::QFileOperation {

// Looks at the parent of the path, so pass the file and not its folder: "a/b.jpg" checks or makes
// "a".
bool IsDirctoryName(const Path& path, bool create) {
    Files& files = platform().files();
    return create ? files.makeFolder(path.parent_path()) : files.isFolder(path.parent_path());
}

bool CreateDirctory(const Path& path) {
    return IsDirctoryName(path, true);
}

bool WriteBytes(const Path& file, std::string_view bytes) {
    return CreateDirctory(file) && platform().files().writeAtomically(file, bytes);
}

std::optional<Bitmap> ReadTexture2D(const Path& file) {
    const std::optional<std::string> bytes = platform().files().read(file);
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

void DeleteFile(const Path& path) {
    platform().files().remove(path);
}

} // namespace tess::QFileOperation
