#include "journeys/combat/CombatJourney.h"
#include "support/Environment.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Testing {
namespace {

/// Caches fill during the first half of the rounds; the second half is measured.
const int rounds = FromEnvironment("MEMORY_ROUNDS", 8);
/// Less than one stored battle, a hundredth of a scene.
constexpr double mostKilobytesPerRound = 30;

double KilobytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes() / 1024.0;
#else
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024.0;
#endif
}

class MemoryJourney : public CombatJourney {
protected:
    void ExpectFlat(const std::function<void()>& round) {
        std::vector<double> kilobytes;
        for (int i = 0; i < rounds && !HasFailure(); ++i) {
            round();
            Runtime::current().Compose();
            // The server and the test's own records share the heap.
            server.world().reports.RemoveIf([](const auto&) { return true; });
            server.script() = {};
            game.Sync();
            ASSERT_THAT(Log::Errors(), testing::IsEmpty());
            Log::Clear();
            kilobytes.push_back(KilobytesInUse());
        }
        fmt::print("Kilobytes in use after each round: {:.0f}\n", fmt::join(kilobytes, " "));

        // A cache grows now and then, a leak in every round.
        std::vector<double> growth;
        for (size_t i = kilobytes.size() / 2; i < kilobytes.size(); ++i)
            growth.push_back(kilobytes[i] - kilobytes[i - 1]);
        std::ranges::sort(growth);
        EXPECT_LT(growth.at((growth.size() - 1) / 2), mostKilobytesPerRound);
    }
};

TEST_F(MemoryJourney, StaysFlatOverBattles) {
    PlayVeteran();
    const Server::Account fresh = server.Account();
    ExpectFlat([&] {
        Search();
        DeployArmy(raid());
        game.RunFor(10s);
        Runtime::current().Compose();
        if (game.Shown("Battle/Surrender"))
            game.Tap("Battle/Surrender");
        game.WaitFor("Battle/Home");
        game.Tap("Battle/Home");
        game.WaitFor("Main/Attack");
        server.Account() = fresh;
        game.RunFor(2s);
    });
}

TEST_F(MemoryJourney, StaysFlatOverRestarts) {
    PlayVeteran();
    ExpectFlat([&] {
        server.DropConnections();
        game.Tap("Disconnection/Confirm");
        game.WaitUntilLoaded();
    });
}

} // namespace
} // namespace Testing
