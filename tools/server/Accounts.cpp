/*
 * Keeps passports with the digests of their passwords in a map, and in a text file if one is
 * named. The constructor loads that file, create() appends to it, and admits() checks against the
 * map alone.
 */
#include "server/Accounts.h"

#include "services/net/MD5Utils.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

namespace tess::server {
namespace {

std::string randomDigits(int words) {
    std::random_device source;
    std::string digits;
    for (int i = 0; i < words; ++i)
        digits += fmt::format("{:08x}", source());
    return digits;
}

} // namespace

Accounts::Accounts(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream lines(file_);
    // For a passport listed twice, the later line wins.
    for (std::string passport, digest; lines >> passport >> digest;)
        digests_[passport] = digest;
}

Accounts::Credentials Accounts::create() {
    Credentials credentials{"P" + randomDigits(2), randomDigits(4)};
    const std::string digest = MD5Utils::Encrypt(credentials.password);
    // std::endl flushes, so a failed write shows here, before the map learns of the account.
    if (!file_.empty() && !(std::ofstream(file_, std::ios::app) << credentials.passport << ' ' << digest << std::endl))
        throw std::runtime_error("cannot write " + file_.string());
    digests_[credentials.passport] = digest;
    return credentials;
}

bool Accounts::admits(const Credentials& credentials) const {
    const auto found = digests_.find(credentials.passport);
    return found != digests_.end() && found->second == MD5Utils::Encrypt(credentials.password);
}

} // namespace tess::server
