#pragma once

#include "play/Arguments.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <string_view>

namespace tess {

class Driver;
using Json = nlohmann::json;

/// One command as it is carried out. Whatever is put into `answer` goes out beside "ok".
struct Call {
    Driver& driver;
    Arguments& arguments;
    Json& answer;
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    /// Fails by throwing, as refuse() does.
    void (*run)(Call call);
    /// Without this the driver refuses the command once the game has ended.
    bool worksAfterEnd = false;
};

/// A key of `state`, which `expect` can compare.
struct StateKey {
    std::string_view name;
    Json (*read)();
};

/// All the entries of one kind. Each file in commands/ adds its own, by defining a constant of this type.
template <class Entry>
class Listing {
public:
    Listing(std::initializer_list<Entry> added) {
        for (const Entry& entry : added)
            entries().emplace(entry.name, entry);
    }

    static const std::map<std::string_view, Entry>& all() { return entries(); }

    static const Entry* find(std::string_view name) {
        const auto found = all().find(name);
        return found == all().end() ? nullptr : &found->second;
    }

private:
    static std::map<std::string_view, Entry>& entries() {
        static std::map<std::string_view, Entry> entries;
        return entries;
    }
};

using Commands = Listing<Command>;
using StateKeys = Listing<StateKey>;

} // namespace tess
