/*
 * Shows awkward texts and out-of-range values on the clan, war, ranking and chat screens and
 * checks that the layout holds. `ExpectUnmoved` measures some landmarks with a harmless name, then
 * compares them after each awkward text. The tests supply the server message that carries the
 * text, and those pushes leave the server's world as it is.
 */
#include "engine/graphics/Sprite.h"
#include "journeys/social/SocialJourney.h"

namespace Testing {
namespace {

// Holds a tag, an entity and two kinds of format placeholder. The tests compare it whole, so none
// of these may be interpreted on the way to the screen.
const std::string markup = "<b>&amp;</b> {0} %s";

/// Whatever another player typed or chose, each screen shows it without anything moving out of its place.
class HostileInput : public SocialJourney {
protected:
    HostileInput() {
        Begin();
        Enrol(ClanRank::leader, 0);
    }

    /// `show` fills the screen with a text. The landmarks must then stand where they do for a harmless one.
    void ExpectUnmoved(std::string_view picture, std::vector<std::string> landmarks,
                       const std::function<void(const std::string&)>& show) {
        // Looks the landmarks up anew on each call, so that widgets rebuilt by a push are measured
        // too.
        const auto places = [&] {
            std::vector<Rect> boxes;
            for (const std::string& path : landmarks)
                boxes.push_back(game.Find(path)->Get<Widget>()->screenRect());
            return boxes;
        };
        show("Mira");
        const auto harmless = places();
        // An empty text, bytes that are not valid UTF-8, markup, many lines with a right-to-left
        // override, and one very long word. The second needs its length of 8 spelled out, or the
        // string would end at the zero byte inside it.
        for (const std::string& text : {std::string(), std::string("\xFF\xC0 \xED\xA0\x80\0!", 8), markup,
                                        std::string(300, '\n') + "\u202Ex", std::string(20000, 'W')}) {
            show(text);
            EXPECT_TRUE(places() == harmless) << picture << " moves for " << testing::PrintToString(text.substr(0, 20));
        }
        // The picture shows the last text, the long word.
        game.Screenshot(fmt::format("social/hostile-{}", picture));
    }

    // The values lie outside what the form can set. The pattern misses its range of 0 to 15 on
    // either side: `markup` has 19 characters, an odd number, and gets -1, while an even length
    // gets 16.
    std::shared_ptr<Data::Clan> ClanCalled(const std::string& text) {
        const std::string name = Data::EncodeString(text);
        return std::make_shared<Data::Clan>(
            Data::Clan{.id = me().clanID,
                       .name = name,
                       .level = -5,
                       .minTrophies = INT32_MAX,
                       .pattern = text.size() % 2 ? -1 : 16,
                       .patternColor = "purple",
                       .members = {{.id = 1, .name = name, .rank = 9, .clanID = me().clanID, .warID = 1}}});
    }
};

TEST_F(HostileInput, InClans) {
    Tap("Main/Clan");
    ExpectUnmoved("list", {"ClanItem", "ClanItem/Trophies"},
                  [&](const std::string& text) { Push(Answer::GetClans{{.clans = {ClanCalled(text)}}}); });
    ExpectUnmoved("profile", {"Crest", "Member/Kick", "Profile/Leave"},
                  [&](const std::string& text) { Push(Answer::OpenClan{ClanCalled(text)}); });

    // `ExpectUnmoved` left the long word on the screen, so the clan is shown once more with a text
    // that can be compared.
    Push(Answer::OpenClan{ClanCalled(markup)});
    EXPECT_EQ(game.Text("Crest/Name"), markup);
    const Ref<Image> pattern = game.Find("Crest/Pattern")->Get<Image>();
    // Values that cannot be drawn fall back: the pattern to the first one, the colour "purple" to
    // black.
    EXPECT_EQ(pattern->sprite(), Sprite::Load("emblems/pattern_0"));
    EXPECT_EQ(pattern->color(), Colors::black);
    EXPECT_EQ(game.Find("Crest/Field")->Get<Image>()->color(), Colors::white);

    // The form starts from the pushed clan, yet what it sends must be valid. One step on from
    // INT32_MAX has to give 0 instead of overflowing.
    Tap("Profile/Edit");
    Tap("MinTrophies/Next");
    Tap("Form/Confirm");
    EXPECT_EQ(myClan().profile.patternColor, "000000");
    EXPECT_EQ(myClan().profile.minTrophies, 0);
}

TEST_F(HostileInput, InWars) {
    Tap("Main/Clan");
    ExpectUnmoved("search", {"Searching/Cancel"}, [&](const std::string& text) {
        Push(Answer::OpenWar{std::make_shared<Data::ClanWarData>(
            Data::ClanWarData{.searching = true, .starter = Data::EncodeString(text)})});
    });
    // The war's id is 1, the same as the `warID` that `ClanCalled` gives its member, so both sides
    // have a base to show.
    ExpectUnmoved("verdict", {"WarMap/Timer", "Verdict/Panel", "HomeLand/Base"}, [&](const std::string& text) {
        Push(Answer::WarReport{std::make_shared<Data::ClanWarData>(
            Data::ClanWarData{.id = 1, .clan1 = ClanCalled(text), .clan2 = ClanCalled(text)})});
    });
}

TEST_F(HostileInput, InTheRankingAndTheChat) {
    Tap("Main/Ranking");
    // Player names travel as valid UTF-8, whereas clan names and chat words travel encoded.
    ExpectUnmoved("ranking", {"Ranking/Player", "Ranking/Trophies"}, [&](const std::string& text) {
        Push(Answer::PlayersRank{{.players = {{.name = Data::ToValidUtf8(text)}}}});
    });
    Tap("Ranking/Close");

    Tap("Main/Chat");
    game.RunFor(500ms);
    // A new id for each push makes every text a message of its own. Earlier ones stay listed,
    // which is why `markup` can still be found at the end.
    int64_t id = 0;
    ExpectUnmoved("chat", {"Chat/Page", "Chat/Send"}, [&](const std::string& text) {
        Push(Answer::GetChats{{{.id = ++id,
                                .name = Data::ToValidUtf8(text),
                                .type = Data::ChatType::clan,
                                .message = Data::EncodeString(text),
                                .time = "soon"}}});
    });
    EXPECT_THAT(Texts("Chat/Words"), testing::Contains(markup));
}

} // namespace
} // namespace Testing
