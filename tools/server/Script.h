#pragma once

#include "protocol/Wire.h"

#include <chrono>
#include <map>

namespace Velmor::Tarrowind::Server {

/// Lets a test make the server misbehave, and see what it was asked. Each order is for the next request of its kind
/// that no earlier order has claimed.
class Script {
public:
    struct Order {
        std::chrono::duration<double> delay{};
        std::optional<int32_t> refusal;
        bool ignore = false;
    };

    /// Answers with that status, or with nothing found where the answer has no status, and changes nothing.
    void RefuseNext(RequestsID id, int32_t status = 0) { _orders.emplace(id, Order{.refusal = status}); }
    /// Holds the request, and all that follow it on its connection, for that long on the server's clock.
    void DelayNext(RequestsID id, std::chrono::duration<double> delay) { _orders.emplace(id, Order{.delay = delay}); }
    /// Neither carries it out nor answers.
    void IgnoreNext(RequestsID id) { _orders.emplace(id, Order{.ignore = true}); }

    /// How many requests of that kind have arrived.
    int Count(RequestsID id) const { return static_cast<int>(_received.count(id)); }

    /// The requests of that kind that have arrived, oldest first.
    template <class Message>
    std::vector<Message> Received() const {
        std::vector<Message> messages;
        for (auto [entry, end] = _received.equal_range(Message::id); entry != end; ++entry) {
            Packet packet = entry->second;
            messages.push_back(Decode<Message>(packet));
        }
        return messages;
    }

    /// Notes a request, whose packet stands after its id, and says what to do with it.
    Order Consult(RequestsID id, const Packet& packet) {
        _received.emplace(id, packet);
        const auto [first, end] = _orders.equal_range(id);
        return first == end ? Order() : _orders.extract(first).mapped();
    }

private:
    std::multimap<RequestsID, Order> _orders;
    std::multimap<RequestsID, Packet> _received;
};

} // namespace Velmor::Tarrowind::Server
