#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tess::server {

/// The registered players. A password is drawn at random, handed out once, and kept only as its digest.
class Accounts {
public:
    struct Credentials {
        std::string passport;
        std::string password;
    };

    /// With a file, the accounts outlast the server.
    explicit Accounts(std::filesystem::path file = {});

    /// Throws when the file cannot be written.
    Credentials create();
    bool knows(const std::string& passport) const { return digests_.contains(passport); }
    bool admits(const Credentials& credentials) const;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> digests_;
};

} // namespace tess::server
