/*
 * Times how long a full clan's answer takes to get from its encoded packet to the composed frame.
 * Before a round is timed, the clan screen is closed and reopened and the game runs on briefly, so
 * the packet meets a freshly opened screen. The members on show are counted after the last round.
 */
#include "data/Rules.h"
#include "data/Text.h"
#include "engine/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "game/common/Player.h"
#include "game/screens/social/UI_Clan.h"
#include "journeys/harness/Playground.h"
#include "protocol/SocialMessages.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmor::Tarrowind;

/// Each has names and numbers of its own, so that no text is met twice.
Answer::OpenClan FullClan(int serial) {
    auto clan = std::make_shared<Data::Clan>(Data::Clan{.id = 1, .name = Data::EncodeString("Ember Watch")});
    for (int i = 0; i < Data::clanMaxMembers; ++i) {
        // Numbers of different serials never overlap: serial 1 starts at clanMaxMembers and ends
        // one below twice that, where serial 2 begins.
        const int number = serial * Data::clanMaxMembers + i;
        clan->members.push_back({.id = 100 + i,
                                 .name = Data::EncodeString(fmt::format("Wanderer {}", number)),
                                 .level = 1 + i,
                                 .rank = i % 4,
                                 .trophies = number,
                                 .townHallLevel = 1 + i % 5,
                                 .clanID = clan->id});
    }
    return {clan};
}

/// From the bytes of the answer to the triangles of the whole frame that shows the clan to its leader.
void OpenFullClan(benchmark::State& state) {
    Testing::Playground playground;
    playground.Play(Testing::Playground::Start::veteran);
    UI_Clan::instanse()->Open();
    playground.game.RunFor(std::chrono::seconds(1));

    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UI_Clan::instanse()->Close();
        UI_Clan::instanse()->Open();
        // The reopened screen's own requests must go unanswered, or another answer could fill it
        // before the timed one does.
        playground.server.script().IgnoreNext(RequestsID::GETCLANS);
        playground.server.script().IgnoreNext(RequestsID::OPENCLAN);
        playground.game.RunFor(std::chrono::milliseconds(250));
        Player::instanse()->data->clanID = 1;
        Player::instanse()->data->clanRank = static_cast<int>(Data::ClanRank::leader);
        // Encoding belongs to the server's side of the exchange, so it is done while the timer is
        // still paused.
        Net::Packet packet = Encode(FullClan(++serial));
        state.ResumeTiming();

        Player::instanse()->ReceivedPaket(packet);
        benchmark::DoNotOptimize(Runtime::current().Compose().vertices().data());
    }
    // Without this check, a screen that silently showed no members would pass for a very fast one.
    if (playground.game.Count("Members/Member") != Data::clanMaxMembers)
        state.SkipWithError("The members are not shown");
}
BENCHMARK(OpenFullClan)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
