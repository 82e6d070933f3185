/*
 * Turns an Archive into bytes and back through nrbf, adding no checks of its own.
 */
#include "economy/save/ArchiveCodec.h"

#include "economy/save/ObjectGraph.h"

namespace tess {

std::string encodeArchive(const Archive& archive) {
    return nrbf::serialize(archive);
}

Shared<Archive> decodeArchive(std::string_view bytes) {
    return nrbf::deserialize<Archive>(bytes);
}

} // namespace tess
