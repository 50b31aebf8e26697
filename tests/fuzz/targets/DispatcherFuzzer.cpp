#include "fuzz/targets/Forger.h"
#include "journeys/harness/Clans.h"
#include "journeys/harness/FaultyLine.h"
#include "journeys/harness/Monkey.h"
#include "support/Log.h"

namespace Testing::Fuzz {

using namespace Velmor::Tarrowind;

namespace {

constexpr int mostRounds = 6;
constexpr int32_t requestIDs = 80;

/// Taps that lead to the screens which answers fill; the monkey takes over from there.
const std::vector<std::string_view> routes[] = {
    {},
    {"Main/Army"},
    {"Main/Shop"},
    {"Main/Chat", "Chat/GlobalTab"},
    {"Main/Ranking"},
    {"Main/Reports", "Reports/Report/Play", "Scout/Play"},
    {"Main/Attack", "Search/Find", "Battle/Deploy/mudclad"},
    {"Main/Button_PVE_Defense", "Waves/Prepare", "Defence/Defend"},
    {"Main/Clan", "Profile/Requests"},
    {"Main/Clan", "Profile/History", "PastWar/Details"},
    {"Main/Clan", "Profile/War", "WarMap/Enemy", "EnemyLand/Base", "Orders/Scout"},
    {"Main/Clan", "Profile/War", "WarMap/Enemy", "EnemyLand/Base", "Orders/Attack", "Battle/Deploy/mudclad"},
};

/// A veteran's game, in which no answer can be trusted.
class Siege : Playground {
public:
    explicit Siege(Input input) : _forger(input) {
        const auto line = std::make_shared<FaultyLine>(server, game.clock(), 0);
        line->tamper = [this](Data::Bytes& frame) { Tamper(frame); };
        game.DialThrough(line);
        Prepare(Start::veteran);
    }

    void Play() {
        Monkey monkey(*this, _forger.Choose(256));
        const size_t company = _forger.Choose(4);
        for (int frame = 0; frame < 20; ++frame)
            game.Step(200ms);
        if (company > 0)
            LeadClanToWar(server, company == 1 ? 2h : 25h);

        Follow(_forger.Pick(routes));
        for (int round = 0; round < mostRounds && !_forger.spent(); ++round) {
            SendUnasked();
            for (size_t actions = _forger.Choose(16); actions > 0; --actions)
                monkey.Act();
        }
    }

private:
    void Tamper(Data::Bytes& frame) {
        _answers.push_back(frame);
        if (_answers.size() > 1)
            for (size_t edits = _forger.Choose(4); edits > 0; --edits)
                _forger.Forge(frame);
    }

    void Follow(const std::vector<std::string_view>& route) {
        for (const std::string_view path : route) {
            try {
                game.Tap(path);
            } catch (const std::runtime_error&) {
                return;
            }
            for (int frame = 0; frame < 8; ++frame)
                game.Step(200ms);
        }
    }

    /// An earlier answer once more, or any that consists of a few small numbers.
    void SendUnasked() {
        Packet packet(Packet::ID::CUSTOM);
        if (_forger.Choose(2) == 0) {
            packet = Packet(_forger.Pick(_answers));
        } else {
            packet.Write(static_cast<int32_t>(_forger.Choose(requestIDs)));
            for (int field = 0; field < 8; ++field)
                packet.Write(static_cast<int32_t>(_forger.Choose(4)) - 1);
        }
        packet.WriteLength();
        server.PushFrame(packet.ToArray());
        game.Step();
    }

    Forger _forger;
    std::vector<Data::Bytes> _answers;
};

} // namespace

void Dispatcher(Input input) {
    Siege(input).Play();
    // The game may well complain of a forged answer.
    Log::TakeErrors();
}

} // namespace Testing::Fuzz
