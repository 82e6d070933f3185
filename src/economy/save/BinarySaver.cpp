/*
 * Puts an archive's encoded bytes into a file in one atomic write and decodes them again, by way
 * of the platform's file service. A failed write comes back as false, an unusable file as null.
 */
#include "economy/save/BinarySaver.h"

#include "economy/save/ArchiveCodec.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <stdexcept>

namespace tess::BinarySaver {

bool SerializeObject(const Archive& archive, const Path& file) {
    const bool written = platform().files().writeAtomically(file, encodeArchive(archive));
    if (!written)
        log::error("The game could not be saved to {}", file.string());
    return written;
}

Shared<Archive> DeserializeObject(const Path& file) {
    try {
        const std::optional<std::string> bytes = platform().files().read(file);
        // Thrown so that a failed read shares the log lines and the null answer with bytes that do
        // not decode.
        if (!bytes)
            throw std::runtime_error("it cannot be read");
        return decodeArchive(*bytes);
    } catch (const std::runtime_error& error) {
        log::warning("error archive.");
        log::warning("{}: {}", file.string(), error.what());
        return nullptr;
    }
}

bool hasFile(const Path& file) {
    return platform().files().exists(file);
}

} // namespace tess::BinarySaver
