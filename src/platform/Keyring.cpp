/*
 * Keeps named secrets in the desktop's keyring through libsecret, with a file in the data folder
 * to fall back on. store() tries the keyring only when the platform uses its own data folder, and
 * writes the file if that is ruled out or fails. load() asks in the opposite order, file first,
 * and the two must stay matched.
 */
#include "platform/Keyring.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <libsecret/secret.h>

#include <memory>

namespace tess::Keyring {
namespace {

constexpr const char* kNameAttribute = "name";
// Lookups match the schema's name and the attribute, so changing either would hide secrets stored
// before.
const SecretSchema kSchema{
    "org.tessavine.Secret", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The outcome of one call to the keyring.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    // Logs when the scope ends, after the call has filled the slot. g_clear_error() does nothing
    // if there was no error.
    ~Outcome() {
        if (error_)
            log::info("The keyring is not available: {}", error_->message);
        g_clear_error(&error_);
    }

    // libsecret expects the slot to hold null, so each call needs an Outcome of its own.
    GError** slot() { return &error_; }
    bool succeeded() const { return error_ == nullptr; }

private:
    GError* error_ = nullptr;
};

std::string loadFromKeyring(const std::string& name) {
    Outcome outcome;
    const std::unique_ptr<gchar, void (*)(gchar*)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, outcome.slot(), kNameAttribute, name.c_str(), nullptr),
        secret_password_free);
    // Both a missing secret and a failed lookup come back as null and so as an empty string.
    return secret ? secret.get() : "";
}

bool storeInKeyring(const std::string& name, const std::string& secret) {
    Outcome outcome;
    const std::string label = "Tessavine " + name;
    if (secret.empty())
        secret_password_clear_sync(&kSchema, nullptr, outcome.slot(), kNameAttribute, name.c_str(), nullptr);
    else
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                   outcome.slot(), kNameAttribute, name.c_str(), nullptr);
    // Judged by the error rather than by the calls' own results, because clearing also answers
    // false when there was nothing to clear.
    return outcome.succeeded();
}

Path fileOf(std::string_view name) {
    return platform().dataFolder() / fmt::format("{}.secret", name);
}

} // namespace

std::string load(std::string_view name) {
    // The file goes whenever the keyring takes a secret, so while there is one it holds the newer.
    if (std::optional<std::string> secret = platform().files().read(fileOf(name)))
        return *secret;
    return platform().usesOwnDataFolder() ? loadFromKeyring(std::string(name)) : "";
}

bool store(std::string_view name, const std::string& secret) {
    Files& files = platform().files();
    const bool inKeyring = platform().usesOwnDataFolder() && storeInKeyring(std::string(name), secret);
    // The answer is then that of the removal, which also succeeds if there was no file.
    if (inKeyring || secret.empty())
        return files.remove(fileOf(name));
    return files.writeAtomically(fileOf(name), secret, Files::Access::OwnerOnly);
}

} // namespace tess::Keyring
