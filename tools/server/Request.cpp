/*
 * Takes a posted request apart and builds the bytes of its reply. parse() unescapes the text,
 * splits it into fields and checks the signature; reply() puts status, message id, description,
 * action id and time before the body, echoing the ids that parse() read.
 */
#include "server/Request.h"

#include "engine/assets/ParseValue.h"
#include "platform/net/Bytes.h"
#include "services/net/MD5Utils.h"

#include <fmt/chrono.h>

#include <charconv>

namespace tess::server {
namespace {

int numberIn(std::string_view text, int base = 10) {
    int number = 0;
    // Text that is no number, or one too large for an int, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

std::string unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // %41 becomes A. A % at the very end becomes a zero byte, since no digits follow.
            result += static_cast<char>(numberIn(text.substr(i + 1, 2), 16));
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

} // namespace

Request Request::parse(std::string_view posted) {
    Request request;
    if (!posted.starts_with("d=") && !posted.starts_with("?d="))
        return request;

    const std::string text = unescaped(posted.substr(posted.find('=') + 1));
    // Values are unescaped a second time, so an & inside one survives the split: %2526 is %26 here
    // and & in the field. Of equal names the first is kept.
    for (const std::string_view pair : splitList(text, "&"))
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos)
            request.fields.emplace(pair.substr(0, equals), unescaped(pair.substr(equals + 1)));
    request.msgId = numberIn(request.field("MsgId"));
    request.actionId = numberIn(request.field("actionId"));

    const std::string signedPart = text.substr(0, text.rfind("&sign="));
    // Without a signature signedPart is the whole text, and the comparison fails.
    request.isSigned = text == signedPart + "&sign=" + MD5Utils::Encrypt(signedPart);
    return request;
}

std::string Request::field(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

std::string Request::reply(std::string_view body, int status, std::string_view description) const {
    std::string rest =
        bytesOf(status) + bytesOf(msgId) + counted(description) + bytesOf(actionId) + counted(timeText());
    rest += body;
    // Unlike a frame's, this length counts itself.
    return bytesOf(static_cast<std::int32_t>(kCountSize + rest.size())) + rest;
}

std::string timeText() {
    return fmt::format("{:%F %T}", fmt::gmtime(std::time(nullptr)));
}

} // namespace tess::server
