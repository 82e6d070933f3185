/*
 * Polls a started HTTP exchange once a frame until it has a response or the time is up.
 */
#include "services/net/Fetch.h"

#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace tess {

Routine fetch(HttpRequest request, double limit, HttpResponse& response) {
    const double deadline = platform().clock().secondsSinceStart() + limit;
    const std::shared_ptr<const HttpExchange> exchange = world().service<HttpClient>().start(std::move(request));
    do
        co_await nextFrame();
    while (!exchange->response() && platform().clock().secondsSinceStart() < deadline);

    // The response is looked at before giving up, so one that arrives in the very frame of the
    // deadline is still used.
    if (const HttpResponse* arrived = exchange->response())
        response = *arrived;
    else
        response.error = kHttpOverTime;
}

} // namespace tess
