#include "fuzz/targets/Forger.h"
#include "journeys/harness/Clans.h"
#include "journeys/harness/FaultyLine.h"
#include "journeys/harness/Monkey.h"
#include "support/Log.h"

namespace Testing::Fuzz {

using namespace Velmor::Tarrowind;

namespace {

constexpr int mostRounds = 40;
constexpr size_t mostEdits = 7;
constexpr int32_t requestIDs = 80;
constexpr std::chrono::hours warAges[] = {0h, 1h, 12h, 50h};

using Route = std::vector<std::string_view>;

/// Taps that lead to the screens which answers fill; the monkey takes over from there.
const Route routes[] = {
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
        const Route& route = _forger.Pick(routes);
        Monkey monkey(*this, _forger.Choose(256));
        _edits = _forger.Choose(4) == 0 ? mostEdits : 0;
        Pass(16);

        // Honest answers lead to the screen, and forged ones meet it there.
        _edits = 0;
        if (!route.empty() && route.front() == "Main/Clan") {
            LeadClanToWar(server, _forger.Pick(warAges));
            game.Step(5s);
            Pass(3);
        }
        Follow(route);
        _edits = mostEdits;
        for (int round = 0; round < mostRounds && !_forger.spent(); ++round) {
            SendUnasked();
            if (_forger.Choose(2) == 0)
                monkey.Act();
        }
    }

private:
    void Tamper(Data::Bytes& frame) {
        Packet packet(frame);
        if (static_cast<Packet::ID>(packet.ReadInt()) != Packet::ID::CUSTOM)
            return;
        if (const auto id = static_cast<RequestsID>(packet.ReadInt()); !_latest.contains(id) || _edits == 0) {
            std::erase(_order, id);
            _order.push_front(id);
            _latest[id] = frame;
        }
        for (size_t edits = _forger.Choose(_edits + 1); edits > 0; --edits)
            _forger.Forge(frame);
    }

    void Pass(int frames) {
        for (; frames > 0; --frames)
            game.Step(200ms);
    }

    void Follow(const Route& route) try {
        for (int frames = 0; frames < 20 && game.Shown("Main/LoadingScreen"); ++frames)
            game.Step(500ms);
        for (const std::string_view path : route) {
            game.Tap(path);
            Pass(5);
        }
    } catch (const std::runtime_error& failure) {
        spdlog::debug("The way is barred: {}", failure.what());
    }

    /// An earlier answer once more, most likely a recent one, or any answer that consists of a few small numbers.
    void SendUnasked() {
        Packet packet(Packet::ID::CUSTOM);
        if (!_order.empty() && _forger.Choose(8) > 0) {
            const size_t reach = 1 + _forger.Choose(_order.size());
            const RequestsID id = _order[_forger.Choose(reach)];
            // A forged login nearly always ends the session.
            packet = Packet(
                _latest.at(id == RequestsID::AUTH && _latest.contains(RequestsID::SYNC) ? RequestsID::SYNC : id));
        } else {
            packet.Write(static_cast<int32_t>(_forger.Choose(requestIDs)));
            for (int field = 0; field < 8; ++field)
                packet.Write(static_cast<int32_t>(_forger.Choose(4)) - 1);
        }
        packet.WriteLength();
        server.PushFrame(packet.ToArray());
        Pass(2);
    }

    Forger _forger;
    /// The most that are made to one answer now.
    size_t _edits = 0;
    /// An answer of each kind as the server sent it, and the kinds from the newest back.
    std::map<RequestsID, Data::Bytes> _latest;
    std::deque<RequestsID> _order;
};

} // namespace

void Dispatcher(Input input) {
    Siege(input).Play();
    // The game may well complain of a forged answer.
    Log::TakeErrors();
}

} // namespace Testing::Fuzz
