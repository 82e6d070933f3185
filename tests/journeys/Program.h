#pragma once

#include "platform/Folders.h"

#include <sys/types.h>

#include <string>

namespace tess {

/// A shell command, running in a process of its own with the built programs on its PATH and no display or sound
/// device. It is killed if it outlives this.
class Program {
public:
    explicit Program(const std::string& command, const std::string& input = {});
    ~Program();

    void send(int signal) const;
    /// Waits for the end. Death by a signal gives 128 and its number.
    int exitCode();

    std::string output() const;
    std::string errors() const;
    /// Waits until standard error has some text, and answers false if the program ends without it.
    bool waitFor(std::string_view text);

private:
    bool reap(int options);

    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

} // namespace tess
