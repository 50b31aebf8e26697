#pragma once

#include "data/Records.h"
#include "server/LocalServer.h"
#include "wire/WireClient.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace std::chrono_literals;
using Answer::success;
using Data::BuildingID;
using Data::UnitID;
using Server::Start;

inline const Data::DateTime testEpoch{Data::DateTime::Calendar{2026, 3, 1}};

/// A server whose clock stands still unless the test skips time, and one client that is logged in.
template <Start start>
class ServerTest : public testing::Test {
protected:
    ServerTest() { rules = client.LogIn(); }

    WireClient Connect() {
        return {server.port(), [this] { server.Poll(); }};
    }
    Server::Account& me() { return server.world().accounts.Edit(client.accountID); }

    Server::LocalServer server{{.start = start, .clock = [] { return testEpoch; }}};
    WireClient client = Connect();
    Data::InitializationData rules;
};

using NewcomerTest = ServerTest<Start::newcomer>;
using VeteranTest = ServerTest<Start::veteran>;

/// The record of the building with that id. Throws without one.
inline Data::Building BuildingOf(const Data::Player& player, int64_t id) {
    for (const auto& building : player.buildings)
        if (building->databaseID == id)
            return *building;
    throw std::out_of_range("The player has no such building.");
}

/// Starts a battle on a base that was offered.
inline Answer::BattleStart StartBattle(WireClient& client, int64_t target, Data::BattleType type) {
    return client.Ask<Answer::BattleStart>(Request::BattleStart{Data::OpponentData{target}, type});
}

/// Sends every ready unit in at the edge of the grid, in the first frame.
inline void DeployAll(WireClient& client) {
    Data::BattleFrame frame{1};
    for (const auto& unit : client.Sync().units)
        if (unit->ready)
            frame.units.push_back({unit->databaseID, 2, 22});
    client.Send(Request::BattleFrame{frame});
}

} // namespace Testing
