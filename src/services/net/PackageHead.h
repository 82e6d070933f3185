#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// What every reply begins with.
struct PackageHead {
    /// The status of a reply whose head cannot be read.
    static constexpr int kNoHead = 10000;

    /// 0 is success.
    int StatusCode = kNoHead;
    /// Of the request that this answers.
    int MsgId = 0;
    std::string Description;
    int ActionId = 0;
    std::string StrTime;
};

namespace DefaultHeadFormater {

/// Reads the head and leaves the body in `bytes`. Nothing when the reply is not as long as it says, or the head runs
/// past its end.
std::optional<PackageHead> TryParse(std::string_view& bytes);

} // namespace DefaultHeadFormater
} // namespace tess
