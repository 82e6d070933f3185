/*
 * Lets a script report the whole state, check a single key or list the commands. It walks the
 * shared collections of keys and commands, so it needs no change when another file adds one.
 */
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "play/Comparison.h"
#include "play/Driver.h"

#include <fmt/chrono.h>

namespace tess {
namespace {

void reportState(Call call) {
    for (const auto& [name, key] : StateKeys::all())
        call.answer[std::string(name)] = key.read();
}

// Takes only the key's name; the operator and the value stay in the arguments for Comparison.
void expect(Call call) {
    const std::string name = call.arguments.word();
    const StateKey* key = StateKeys::find(name);
    if (!key)
        refuse("state has no key \"{}\"", name);
    Comparison(call.arguments).require(name, key->read());
}

void listCommands(Call call) {
    for (const auto& [name, command] : Commands::all())
        call.answer["commands"][std::string(name)] = command.arguments;
}

// In UTC and cut to whole seconds: 12:00:59.9 reads as 12:00:59.
Json clockText() {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(platform().clock().now()).time_since_epoch();
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(seconds.count())));
}

const Commands kCommands{
    {"state", "", reportState},
    {"expect", "KEY OP VALUE", expect},
    {"help", "", listCommands},
};

const StateKeys kKeys{
    {"scene", []() -> Json { return activeSceneName(); }},
    {"clock", clockText},
    {"problems", []() -> Json { return log::problems(); }},
};

} // namespace
} // namespace tess
