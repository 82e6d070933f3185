/*
 * Keeps a connection alive on a worker thread and trades messages with the caller through two
 * queues. send() fills outgoing_ and rings news_, each turn of work() sends what is queued, beats
 * if due and then listens once, and what comes of it goes through report() into events_ for poll()
 * to fetch. The mutex guards the queues and the heartbeat, while the stream and its buffer are
 * touched by the worker alone.
 */
#include "platform/net/MessageSocket.h"

#include "platform/net/Frames.h"
#include "platform/net/Gzip.h"

#include <poll.h>

namespace tess {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::seconds kConnectLimit(20);
constexpr std::chrono::seconds kSendLimit(5);
constexpr std::size_t kMostWaitingEvents = 256;

} // namespace

// The thread starts as soon as worker_ is built, so that member has to stay the last one declared.
MessageSocket::MessageSocket(std::string host, std::uint16_t port, TcpStream::Duration heartbeatInterval)
    : host_(std::move(host)), port_(port), heartbeatInterval_(heartbeatInterval), worker_(&MessageSocket::work, this) {}

MessageSocket::~MessageSocket() {
    stopping_ = true;
    stop_.ring();
    worker_.join();
}

void MessageSocket::send(int ticket, std::string frame) {
    const std::scoped_lock lock(mutex_);
    outgoing_.push_back({ticket, std::move(frame)});
    news_.ring();
}

void MessageSocket::setHeartbeat(std::string frame) {
    const std::scoped_lock lock(mutex_);
    heartbeat_ = std::move(frame);
}

std::optional<MessageSocket::Event> MessageSocket::poll() {
    const std::scoped_lock lock(mutex_);
    if (events_.empty())
        return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    eventBytes_ -= event.text.size();
    news_.ring();
    return event;
}

void MessageSocket::work() {
    for (bool isLastTurn = false; !isLastTurn;) {
        // One more turn after the stop lets an open connection carry what was said last, if that needs no wait.
        isLastTurn = stopping_;
        // Reset before the queue is emptied, not after. A frame queued once takeOutgoing() has
        // found nothing then leaves the alarm ringing, and listen() returns at once instead of
        // sleeping on it.
        news_.reset();
        while (const std::optional<Outgoing> outgoing = takeOutgoing())
            sendNext(*outgoing);
        try {
            beatIfDue();
            listen();
        } catch (const NetworkError& error) {
            close(std::string("SelectError Close Socket: ") + error.what());
        }
    }
}

void MessageSocket::sendNext(const Outgoing& outgoing) {
    try {
        if (!stream_) {
            if (stopping_)
                return;
            stream_.emplace(host_, port_, kConnectLimit, stop_);
            nextBeat_ = Steady::now() + heartbeatInterval_;
        }
        if (!stream_->send(outgoing.frame, kSendLimit))
            close("asyncSend error close socket");
    } catch (const NetworkError& error) {
        // A failed connect gives this event alone, as close() does nothing without a stream. An
        // error on an open stream gives SendFailed and then Closed.
        report({Event::Kind::SendFailed, error.what(), outgoing.ticket});
        close("Close Socket");
    }
}

void MessageSocket::beatIfDue() {
    if (!stream_ || Steady::now() < nextBeat_)
        return;
    nextBeat_ = Steady::now() + heartbeatInterval_;
    // The frame is copied so that the lock is not held during a send of up to 5 seconds, which
    // would block the caller's send() and poll().
    std::unique_lock lock(mutex_);
    const std::string frame = heartbeat_;
    lock.unlock();
    if (!stream_->send(frame, kSendLimit))
        close("send heartbeat paketage fail");
}

void MessageSocket::listen() {
    // Rounded up, because 0.4 ms cut down to 0 would make the worker spin until the beat is due.
    const auto untilBeat = std::chrono::ceil<TcpStream::Duration>(nextBeat_ - Steady::now());
    // With the queue full the socket is left unread, and poll() rings news_ when it has made room.
    if (!stream_ || !hasRoomForEvents())
        waitFor(news_.descriptor(), POLLIN, stream_ ? untilBeat : heartbeatInterval_, stop_);
    else if (std::optional<std::string> message = takeFrame(arrived_))
        report({Event::Kind::Received, std::move(*message)});
    else if (!stream_->receive(arrived_, untilBeat, &news_))
        close("Close Socket");
}

void MessageSocket::close(std::string reason) {
    if (!stream_)
        return;
    stream_.reset();
    // Half a frame from the old connection would otherwise be taken for the start of the next
    // one's first frame.
    arrived_.clear();
    report({Event::Kind::Closed, std::move(reason)});
}

void MessageSocket::report(Event event) {
    const std::scoped_lock lock(mutex_);
    eventBytes_ += event.text.size();
    events_.push_back(std::move(event));
}

std::optional<MessageSocket::Outgoing> MessageSocket::takeOutgoing() {
    const std::scoped_lock lock(mutex_);
    if (outgoing_.empty())
        return std::nullopt;
    Outgoing outgoing = std::move(outgoing_.front());
    outgoing_.pop_front();
    return outgoing;
}

bool MessageSocket::hasRoomForEvents() {
    const std::scoped_lock lock(mutex_);
    // Asked before a message is taken, so the total can pass kLargestMessage by one message.
    return events_.size() < kMostWaitingEvents && eventBytes_ < kLargestMessage;
}

} // namespace tess
