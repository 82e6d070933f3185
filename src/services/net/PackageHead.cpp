/*
 * Parses the start of a reply by cutting one field after another off the front of a view, so that
 * success leaves just the body.
 */
#include "services/net/PackageHead.h"

#include "platform/net/Bytes.h"

#include <utility>

namespace tess::DefaultHeadFormater {
namespace {

bool take(std::string_view& bytes, int& number) {
    if (bytes.size() < kCountSize)
        return false;
    number = numberFrom<std::int32_t>(bytes);
    bytes.remove_prefix(kCountSize);
    return true;
}

/// In the head, a count below one is the empty text.
bool take(std::string_view& bytes, std::string& text) {
    int count = 0;
    // cmp_greater respects the sign. A plain comparison would turn -1 into a huge count and refuse
    // the reply.
    if (!take(bytes, count) || std::cmp_greater(count, bytes.size()))
        return false;
    text = bytes.substr(0, count > 0 ? count : 0);
    bytes.remove_prefix(text.size());
    return true;
}

} // namespace

std::optional<PackageHead> TryParse(std::string_view& bytes) {
    const std::size_t size = bytes.size();
    int totalLength = 0;
    PackageHead head;
    // The length counts itself. With both texts empty, the head is six numbers, or 24 bytes.
    if (take(bytes, totalLength) && std::cmp_equal(totalLength, size) && take(bytes, head.StatusCode) &&
        take(bytes, head.MsgId) && take(bytes, head.Description) && take(bytes, head.ActionId) &&
        take(bytes, head.StrTime))
        return head;
    return std::nullopt;
}

} // namespace tess::DefaultHeadFormater
