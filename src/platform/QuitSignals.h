#pragma once

/// SIGINT, SIGTERM and SIGHUP as a request to quit, so that the game gets to save.
namespace tess::QuitSignals {

/// From now on they no longer end the process, and neither does writing to a terminal or pipe that has gone.
void catchThem();
bool received();

} // namespace tess::QuitSignals
