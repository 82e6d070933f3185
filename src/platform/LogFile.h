#pragma once

#include "platform/Files.h"

namespace tess {

/// While one exists the log goes to a rotating file in a folder, and to the terminal only if `verbose`. Without one,
/// as in tools and tests, warnings and errors go to the terminal.
class LogFile {
public:
    LogFile(const Path& folder, bool verbose);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();
};

} // namespace tess
