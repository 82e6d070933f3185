#include "platform/Log.h"
#include "platform/net/Frames.h"
#include "platform/net/TcpStream.h"
#include "services/net/GameAction.h"
#include "services/net/NetReader.h"

#include <stdexcept>

// The fuzzer is built without the log, which it would flood.
void tess::log::write(Level /*level*/, std::string_view /*line*/) {}
void tess::log::writeProblem(std::string /*line*/) {} // NOLINT(performance-unnecessary-value-param)

namespace tess {
namespace {

/// Decodes a reply as its action would, and then reads it with the readers that its own description picks.
void readReply(std::string_view bytes) {
    NetReader reader;
    reader.pushNetStream(bytes);
    if (NetReader copy = reader; const std::optional<GameAction> action = ActionFactory::Create(reader.ActionId()))
        action->TryDecodePackage(copy);

    for (const char choice : reader.Description()) {
        switch (choice & 7) {
        case 0: reader.recordBegin(); break;
        case 1: reader.recordEnd(); break;
        case 2: reader.readString(); break;
        case 3: reader.ReadReverseString(); break;
        case 4: reader.readBytes(); break;
        case 5: reader.getDateTime(); break;
        case 6: reader.getRecordNumber(); break;
        default: reader.getShort();
        }
    }
}

} // namespace
} // namespace tess

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tess;
    std::string arrived(reinterpret_cast<const char*>(data), size);
    try {
        readReply(bytesOf(static_cast<std::int32_t>(size + kCountSize)) + arrived);
        while (const std::optional<std::string> message = takeFrame(arrived))
            readReply(*message);
    } catch (const std::length_error&) {
    } catch (const NetworkError&) {
    }
    return 0;
}
