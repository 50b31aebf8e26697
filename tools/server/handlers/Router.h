#pragma once

#include "server/handlers/Context.h"

namespace Velmor::Tarrowind::Server {

/// The status of a refusal for which the client knows no particular one.
inline constexpr int32_t refused = 0;

enum class Access { player, evenIfBanned, anyone };

/// Both functions read a request from a packet that stands after its id, and give the frame of the answer, which is
/// empty for a request that has none.
struct Route {
    Access access;
    std::function<Data::Bytes(Context&, Packet&)> handle;
    std::function<Data::Bytes(Packet&, int32_t status)> refuse;
};

class Router {
public:
    /// The handler's signature says which request it takes and what it answers, if anything.
    template <class Reply, class Message>
    void Add(Reply (*handler)(Context&, const Message&), Access access = Access::player) {
        const auto handle = [handler](Context& context, Packet& packet) {
            return FrameOf([&] { return handler(context, Decode<Message>(packet)); });
        };
        const auto refuse = [](Packet& packet, int32_t status) {
            return FrameOf([&] { return Refusal<Reply>(Decode<Message>(packet), status); });
        };
        _routes.emplace(Message::id, Route{access, handle, refuse});
    }

    const Route* Find(RequestsID id) const {
        const auto found = _routes.find(id);
        return found == _routes.end() ? nullptr : &found->second;
    }

private:
    static Data::Bytes FrameOf(auto reply) {
        if constexpr (std::is_void_v<decltype(reply())>)
            return reply(), Data::Bytes();
        else
            return EncodeFrame(reply());
    }

    /// An empty answer, with the status and whatever the client needs to tell which request it is for.
    template <class Reply>
    static Reply Refusal([[maybe_unused]] const auto& request, [[maybe_unused]] int32_t status) {
        if constexpr (!std::is_void_v<Reply>) {
            Reply reply;
            if constexpr (requires { reply.status; })
                reply.status = status;
            if constexpr (requires { reply.response; })
                reply.response = status;
            if constexpr (requires { reply.databaseID; })
                reply.databaseID = request.databaseID;
            if constexpr (requires { reply.memberID; })
                reply.memberID = request.databaseID;
            if constexpr (Reply::id == RequestsID::OPENWAR)
                reply.war = std::make_shared<Data::ClanWarData>();
            return reply;
        }
    }

    std::map<RequestsID, Route> _routes;
};

void AddAccountHandlers(Router& router);
void AddBaseHandlers(Router& router);
void AddArmyHandlers(Router& router);
void AddResearchHandlers(Router& router);
void AddStoreHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddCampaignHandlers(Router& router);
void AddClanHandlers(Router& router);
void AddWarHandlers(Router& router);
void AddChatHandlers(Router& router);
void AddRankingHandlers(Router& router);
void AddDemoHandlers(Router& router);

} // namespace Velmor::Tarrowind::Server
