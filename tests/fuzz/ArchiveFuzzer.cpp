#include "economy/save/Archive.h"
#include "economy/save/ArchiveCheck.h"
#include "economy/save/ArchiveCodec.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

// Any bytes are either refused, or give an archive that is written and read again without a change.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tess;
    Shared<Archive> archive;
    try {
        archive = decodeArchive({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    findMissingRecord(*archive);

    const std::string written = encodeArchive(*archive);
    if (encodeArchive(*decodeArchive(written)) != written)
        std::abort();
    return 0;
}
