#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tess {

struct HttpRequest {
    std::string url;
    /// Posted as "application/x-www-form-urlencoded". Without one the request is a GET.
    std::optional<std::string> form;
};

struct HttpResponse {
    /// Empty when all went well. A status of 400 or more is an error too, and so is a body that cannot be unpacked.
    std::string error;
    /// Unpacked, if the server packed it with gzip.
    std::string body;
};

/// One request on its way. Letting go of it calls the request off.
class HttpExchange {
public:
    /// Null until the exchange is over.
    const HttpResponse* response() const { return done_ ? &response_ : nullptr; }

private:
    friend class HttpTransfer;

    HttpResponse response_;
    std::atomic<bool> done_ = false;
};

/// Fetches on a thread of its own, which also works while the game is paused, and unpacks there too. It speaks only
/// http and https, also after a redirect, verifies certificates, and takes no body above kLargestMessage, packed or
/// unpacked. Its destructor waits for no server.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    std::shared_ptr<const HttpExchange> start(HttpRequest request);

private:
    struct Order {
        HttpRequest request;
        std::weak_ptr<HttpExchange> exchange;
    };

    void work();
    std::vector<Order> takeOrders();

    void* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Order> orders_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

} // namespace tess
