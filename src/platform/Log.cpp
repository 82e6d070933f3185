/*
 * Sends log lines to a spdlog logger that exists as long as a LogFile does, or to stderr without
 * one, where plain information is dropped. One mutex guards both the logger and the list of known
 * problems, so the sinks can be the single-threaded kind. A problem passes through the list first
 * and is then written as an error.
 */
#include "platform/Log.h"

#include "platform/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace tess {
namespace {

// The current file and two older ones make about 3 MiB at the most.
constexpr std::size_t kBytesPerFile = 1 << 20;
constexpr std::size_t kOlderFilesKept = 2;

std::mutex mutex;
std::optional<spdlog::logger> logger;
std::vector<std::string> knownProblems;

spdlog::level::level_enum levelOf(log::Level level) {
    switch (level) {
    case log::Level::Info: return spdlog::level::info;
    case log::Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

LogFile::LogFile(const Path& folder, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks;
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder / "tessavine.log", kBytesPerFile,
                                                                               kOlderFilesKept));
    } catch (const spdlog::spdlog_ex& error) {
        // This must stay ahead of the lock below: write() takes the same mutex.
        log::warning("Going on without a log file: {}", error.what());
    }
    if (verbose)
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_st>());

    const std::scoped_lock lock(mutex);
    logger.emplace("", sinks.begin(), sinks.end());
    logger->set_pattern("%Y-%m-%d %T.%e %^%L%$ %v");
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
}

LogFile::~LogFile() {
    const std::scoped_lock lock(mutex);
    logger.reset();
}

void log::write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (logger)
        logger->log(levelOf(level), line);
    else if (level != Level::Info)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void log::writeProblem(std::string line) {
    {
        const std::scoped_lock lock(mutex);
        // A line already known is neither kept nor written again until clearProblems().
        if (std::ranges::find(knownProblems, line) != knownProblems.end())
            return;
        knownProblems.push_back(line);
    }
    // The inner block has released the mutex by now. It is not recursive, and write() locks it
    // again.
    write(Level::Error, line);
}

std::vector<std::string> log::problems() {
    const std::scoped_lock lock(mutex);
    return knownProblems;
}

void log::clearProblems() {
    const std::scoped_lock lock(mutex);
    knownProblems.clear();
}

} // namespace tess
