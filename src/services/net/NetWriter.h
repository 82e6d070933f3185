#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// Builds and signs the requests to one server, one after another. A request is a line of URL-query text: a head with
/// a running message id, the fields in the order they are written, and an MD5 signature.
class NetWriter {
public:
    NetWriter() { resetData(); }

    void SetUrl(std::string url) { s_strUrl = std::move(url); }
    const std::string& GetUrl() const { return s_strUrl; }
    /// Any address that lacks "http" is a host and a port.
    bool IsSocket() const { return !s_strUrl.empty() && s_strUrl.find("http") == std::string::npos; }

    /// These three go into the head, and start the text anew.
    void setSessionID(std::string sessionId);
    void setUserID(std::int64_t userId);
    void setStime(std::string time);
    void SetMd5Key(std::string key) { s_md5Key = std::move(key); }

    /// Starts the next request, which uses up a message id.
    void resetData();
    /// The next message id: that of the text being built is one less.
    int MsgId() const { return s_Counter; }

    void writeInt32(std::string_view name, std::int32_t value) { writeInt64(name, value); }
    void writeWord(std::string_view name, std::uint16_t value) { writeInt64(name, value); }
    void writeInt64(std::string_view name, std::int64_t value);
    void writeFloat(std::string_view name, float value);
    /// A value that is absent leaves no trace, not even the name.
    void writeString(std::string_view name, const std::optional<std::string>& value);

    /// The bytes to send: the signed text, escaped once more, and for a socket behind its length.
    std::string PostData() const;

private:
    std::string s_strUrl;
    std::string s_strSessionID;
    std::string s_strSt;
    std::string s_md5Key;
    std::string s_strUserData;
    std::int64_t s_userID = 0;
    int s_Counter = 1;
};

} // namespace tess
