#include "server/handlers/Router.h"

namespace Velmor::Tarrowind::Server {
namespace {

/// The network demo's packet. Its fields only show what a packet can carry.
struct Greeting {
    static constexpr auto id = static_cast<RequestsID>(666);

    void Fields(Wire&) {}
};

struct ServerTime {
    static constexpr auto id = static_cast<RequestsID>(555);
    std::string time;

    void Fields(Wire& wire) { wire(time); }
};

ServerTime Greet(Context& context, const Greeting&) {
    return {context.now.ToString()};
}

} // namespace

void AddDemoHandlers(Router& router) {
    router.Add(Greet, Access::anyone);
}

} // namespace Velmor::Tarrowind::Server
