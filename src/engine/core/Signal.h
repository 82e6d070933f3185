#pragma once

#include "engine/core/Guarded.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace tess {

/// A list of listeners, called in the order they were connected.
/// Listeners may connect and disconnect during a call: a new one waits for the next call, a removed one is not called.
/// An exception ends only the listener that threw it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that lives at least as long as the signal, such as a view and its own button.
    void connect(Listener listener) { add({std::move(listener), nullptr, false}); }

    /// For a listener that ends with its owner.
    void connect(Object& owner, Listener listener) { add({std::move(listener), owner, true}); }

    void disconnect(Object& owner) {
        for (const auto& connection : connections_)
            if (connection->owner.get() == &owner)
                connection->end();
    }

    void clear() {
        for (const auto& connection : connections_)
            connection->end();
    }

    void operator()(Args... args) {
        ++calls_;
        for (std::size_t i = 0, count = connections_.size(); i < count; ++i)
            if (Connection& connection = *connections_[i]; !connection.ended())
                guarded("a listener", [&] { connection.listener(args...); });
        --calls_;
    }

private:
    struct Connection {
        Listener listener;
        Handle<Object> owner;
        bool needsOwner = false;

        bool ended() const { return needsOwner && !owner; }
        void end() {
            owner = nullptr;
            needsOwner = true;
        }
    };

    void add(Connection connection) {
        if (calls_ == 0)
            std::erase_if(connections_, [](const auto& old) { return old->ended(); });
        connections_.push_back(std::make_unique<Connection>(std::move(connection)));
    }

    std::vector<std::unique_ptr<Connection>> connections_;
    int calls_ = 0;
};

} // namespace tess
