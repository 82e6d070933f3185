/*
 * Runs HTTP requests on one worker thread that drives a libcurl multi handle. start() queues an
 * order under the mutex and wakes the worker, which turns it into an HttpTransfer, lets libcurl
 * move the bytes and has finish() fill in the HttpExchange that the caller polls. The client keeps
 * only weak pointers to that exchange, so an expired one tells the worker to drop the transfer.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/Gzip.h"

#include <curl/curl.h>

#include <array>
#include <list>
#include <optional>
#include <string_view>
#include <utility>

namespace tess {

/// A request as libcurl sees it. It belongs to the client's thread.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<HttpExchange> exchange)
        : multi_(multi), exchange_(std::move(exchange)) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_.data());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise calling a request off would wait for its name look-up.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        if (request.form)
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        curl_multi_add_handle(multi_, easy_);
    }

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    ~HttpTransfer() {
        // The easy handle has to leave the multi handle before it is cleaned up. This also cuts
        // off a transfer that is still running.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool is(const CURL* easy) const { return easy == easy_; }
    bool isOver() const { return exchange_.expired(); }

    void finish(CURLcode result) {
        // Emptying exchange_ makes isOver() true, so a finished transfer is removed by the same
        // test as one that was called off.
        const std::shared_ptr<HttpExchange> exchange = std::exchange(exchange_, {}).lock();
        if (!exchange)
            return;
        HttpResponse& response = exchange->response_;
        if (result != CURLE_OK)
            response.error = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result);
        response.body = std::move(body_);
        // Unpacked here, off the game's frame, as a socket's messages are on their own thread.
        if (response.error.empty() && isPacked()) {
            if (std::optional<std::string> bytes = gunzip(response.body))
                response.body = std::move(*bytes);
            else
                response.error = "the reply cannot be unpacked";
        }
        // Set last: from here on response() lets the caller's thread read the response without a
        // lock, so nothing may change it any more.
        exchange->done_ = true;
    }

private:
    static constexpr long kMaxRedirects = 8;

    bool isPacked() const {
        curl_header* header = nullptr;
        // After redirects there are several sets of headers, and -1 picks those of the last
        // request.
        return curl_easy_header(easy_, "Content-Encoding", 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
               std::string_view(header->value) == "gzip";
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // The error makes libcurl abort the transfer, which finish() then reports. Testing before
        // the append keeps body_ within the limit.
        if (body.size() + count > kLargestMessage)
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::weak_ptr<HttpExchange> exchange_;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    worker_ = std::thread(&HttpClient::work, this);
}

HttpClient::~HttpClient() {
    stopping_ = true;
    // This also works if the worker is not asleep yet: its next curl_multi_poll then returns at
    // once, so the stop is not slept through.
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<const HttpExchange> HttpClient::start(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>();
    const std::scoped_lock lock(mutex_);
    orders_.push_back({std::move(request), exchange});
    curl_multi_wakeup(multi_);
    return exchange;
}

void HttpClient::work() {
    constexpr int kLongestNapMs = 10000;
    // A list, because libcurl keeps pointers to the body_ and errorText_ of each transfer, which
    // therefore must not move.
    std::list<HttpTransfer> transfers;
    while (!stopping_) {
        for (const Order& order : takeOrders())
            transfers.emplace_back(multi_, order.request, order.exchange);

        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining))
            for (HttpTransfer& transfer : transfers)
                if (transfer.is(message->easy_handle))
                    transfer.finish(message->data.result);

        // Not done inside the loop above, since removing a handle would invalidate the message
        // being read there.
        transfers.remove_if([](const HttpTransfer& transfer) { return transfer.isOver(); });
        // Socket activity or a wake-up ends the nap early. Letting go of an exchange does neither,
        // so on a quiet connection it may take the full 10 seconds to be noticed.
        curl_multi_poll(multi_, nullptr, 0, kLongestNapMs, nullptr);
    }
}

std::vector<HttpClient::Order> HttpClient::takeOrders() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(orders_, {});
}

} // namespace tess
