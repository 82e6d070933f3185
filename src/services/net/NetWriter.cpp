/*
 * Collects a request as query text and signs it. Setting the session, user or time rebuilds the
 * head and drops fields already written, so these come before the writes. PostData then reads the
 * text without changing it, and resetData starts the next.
 */
#include "services/net/NetWriter.h"

#include "platform/net/Bytes.h"
#include "services/net/MD5Utils.h"

#include <fmt/core.h>

namespace tess {
namespace {

std::string escaped(std::string_view text) {
    constexpr std::string_view kReserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";
    std::string result;
    for (const char character : text) {
        // Unsigned, so that a byte such as 0xE4 prints as e4 and not as a negative number.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte > 0x7E || kReserved.find(character) != std::string_view::npos)
            result += fmt::format("%{:02x}", byte);
        else
            result += character == ' ' ? '+' : character;
    }
    return result;
}

} // namespace

void NetWriter::setSessionID(std::string sessionId) {
    s_strSessionID = std::move(sessionId);
    resetData();
}

void NetWriter::setUserID(std::int64_t userId) {
    s_userID = userId;
    resetData();
}

void NetWriter::setStime(std::string time) {
    s_strSt = std::move(time);
    resetData();
}

void NetWriter::resetData() {
    s_strUserData = fmt::format("MsgId={0}&Sid={1}&Uid={2}&St={3}", s_Counter++, s_strSessionID, s_userID, s_strSt);
}

void NetWriter::writeInt64(std::string_view name, std::int64_t value) {
    s_strUserData += fmt::format("&{}={}", name, value);
}

void NetWriter::writeFloat(std::string_view name, float value) {
    s_strUserData += fmt::format("&{}={}", name, value);
}

void NetWriter::writeString(std::string_view name, const std::optional<std::string>& value) {
    if (value)
        s_strUserData += fmt::format("&{}={}", name, escaped(*value));
}

std::string NetWriter::PostData() const {
    // The key is hashed but not sent. Values were escaped when written and are escaped again here,
    // so an & in one goes out as %2526.
    const std::string form = "d=" + escaped(s_strUserData + "&sign=" + MD5Utils::Encrypt(s_strUserData + s_md5Key));
    return IsSocket() ? counted('?' + form) : form;
}

} // namespace tess
