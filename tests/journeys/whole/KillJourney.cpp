#include "journeys/harness/Journey.h"
#include "platform/storage/SettingsFile.h"
#include "support/Dice.h"
#include "support/Environment.h"
#include "support/Process.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace Testing {
namespace {

using Timer = std::chrono::steady_clock;

/// Counts the steps in which files of a folder are saved: each one made, written or renamed. The log does not count.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& folder) {
        inotify_add_watch(_queue, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    }
    ~SaveWatch() { close(_queue); }

    int Steps() {
        alignas(inotify_event) char events[4096];
        const ssize_t size = read(_queue, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            const std::string_view name = event->len > 0 ? event->name : "";
            _steps += name.find(".log") == name.npos;
            // No kill is quick enough to land between the emptying of a file and its filling.
            EXPECT_FALSE(event->mask == IN_MODIFY && (name == "settings.json" || name == "credentials"))
                << name << " is written in place";
            at += sizeof *event + event->len;
        }
        return _steps;
    }

private:
    int _queue = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int _steps = 0;
};

class KillJourney : public Journey {
protected:
    /// Runs the real program on the journey's profile, and kills it at the moment or, at the latest, at its second
    /// sync.
    void KillAt(const std::function<bool()>& moment) {
        const int syncs = server.script().Count(RequestsID::SYNC);
        const Process client(
            {"tarrowind", "--profile", game.profile(), "--server", fmt::format("127.0.0.1:{}", server.port())},
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"});
        const auto deadline = Timer::now() + 180s;
        while (!moment() && server.script().Count(RequestsID::SYNC) < syncs + 2) {
            ASSERT_TRUE(client.running());
            ASSERT_LT(Timer::now(), deadline) << "The game never got to its base";
            server.Poll(1ms);
        }
    }

    Platform::SettingsFile::Value Stored(std::string_view key) const {
        const Platform::SettingsFile settings(game.profile() / "settings.json");
        return settings.Find(key) ? *settings.Find(key) : "missing";
    }
};

TEST_F(KillJourney, LeavesTheAccountAndTheSettings) {
    Play(Start::veteran, LanguageID::german);
    Settings::SetInt("AdsConsent", 1);
    const int64_t account = player().data->id;
    const size_t accounts = server.world().accounts.all().size();
    game.Quit();

    Dice dice(FromEnvironment("KILL_SEED", 1));
    for (int kill = 0, kills = FromEnvironment("KILLS", 6); kill < kills && !HasFailure(); ++kill) {
        // Most moments are idle ones, so two kills in three aim at a save.
        SaveWatch saves(game.profile());
        const int step = 1 + dice.Below(9);
        const auto time = Timer::now() + dice.Below(10000) * 1ms;
        KillAt([&] { return kill % 3 == 2 ? Timer::now() >= time : saves.Steps() >= step; });
        EXPECT_EQ(Stored(Language::language_key), Platform::SettingsFile::Value(static_cast<int>(LanguageID::german)));
    }

    game.Restart();
    EXPECT_EQ(player().data->id, account);
    EXPECT_EQ(server.world().accounts.all().size(), accounts);
    EXPECT_TRUE(game.Shown("Main/Shop")) << "The tutorial is still done";
}

} // namespace
} // namespace Testing
