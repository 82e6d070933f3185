#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace tess::log {
namespace {

std::mutex mutex;
std::vector<std::string> knownProblems;

} // namespace

void write(Level level, std::string_view line) {
    if (level != Level::Info)
        fmt::print(stderr, "{}\n", line);
}

void writeProblem(std::string line) {
    {
        const std::scoped_lock lock(mutex);
        if (std::ranges::find(knownProblems, line) != knownProblems.end())
            return;
        knownProblems.push_back(line);
    }
    write(Level::Error, line);
}

std::vector<std::string> problems() {
    const std::scoped_lock lock(mutex);
    return knownProblems;
}

void clearProblems() {
    const std::scoped_lock lock(mutex);
    knownProblems.clear();
}

} // namespace tess::log
