#pragma once

#include "engine/scene/Routine.h"
#include "platform/net/HttpClient.h"

namespace tess {

inline constexpr std::string_view kHttpOverTime = "http request over time";

/// Starts a request at once, and is awaited until its response is there. After `limit` seconds it gives up, with the
/// error kHttpOverTime. `response` is a local of the awaiting routine.
Routine fetch(HttpRequest request, double limit, HttpResponse& response);

} // namespace tess
