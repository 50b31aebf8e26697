/*
 * Plays the clan screens by tapping widgets and compares what they show with two other records:
 * the server's world, reached through `world()`, `me()` and `myClan()`, and the game's own copy of
 * the player, reached through `player()`. The two can differ until the game hears of a change. A
 * test that alters the world directly therefore syncs, opens the page or pushes an answer before
 * it looks at the screen. Tours take their language from a parameter, while the plain journeys
 * begin in English and can compare literal messages.
 */
#include "journeys/social/SocialJourney.h"

namespace Testing {
namespace {

class ClanTour : public SocialTour {};
IN_EVERY_LANGUAGE(ClanTour);

// The player starts without a clan. A test that needs one calls `Enrol` or joins through the
// screens.
class ClanJourney : public SocialJourney {
protected:
    ClanJourney() { Begin(); }

    // The position of the name among the names serves as the position of the row among the rows,
    // so each row must show exactly one name. A missing member makes `IndexOf` throw, rather than
    // letting a tap land on someone else's row.
    Ref<Object> ButtonOf(const std::string& member, std::string_view button) {
        return game.Find("Members/Member", IndexOf("Members/Member/Name", member))->Find(button);
    }

    /// Shows the player's clan with just these members.
    void ShowMembers(std::vector<Data::ClanMember> members) {
        // The vector is a copy, so callers can write plain names and leave the clan out. Clans
        // carry their names encoded, hence the conversion here.
        for (Data::ClanMember& member : members) {
            member.name = Data::EncodeString(member.name);
            member.clanID = me().clanID;
        }
        // This goes to the game alone. The server's world keeps its real members, so a later sync
        // or request still works on those.
        Push(Answer::OpenClan{std::make_shared<Data::Clan>(Data::Clan{.id = me().clanID, .members = members})});
    }

    /// Opens the profile of the best clan that has room, after giving it this way of joining.
    void VisitClan(Data::ClanJoinType joinType) {
        // Takes the first clan with fewer than 40 members in the world's own order. At least one
        // must exist, since the result is used directly.
        const auto hasRoom = [&](const auto& entry) { return world().MembersOf(entry.first).size() < 40; };
        Data::Clan& profile = world().clans.Edit(std::ranges::find_if(world().clans.all(), hasRoom)->first).profile;
        // Lifts the clan to the first row of the list, which is the one that `Tap` picks below
        // with its default index of 0.
        profile.trophies = 99999;
        profile.joinType = joinType;
        // With no minimums left, the join type and the player's own state decide what happens to a
        // request.
        profile.minTrophies = profile.minTownhallLevel = 0;
        Tap("Main/Clan");
        Tap("List/ClanItem");
    }
};

TEST_P(ClanTour, PagesThroughTheClans) {
    Tap("Main/Clan");
    Show("social/clans");
    EXPECT_EQ(game.Text("List/Number"), "1/2");
    EXPECT_EQ(game.Count("List/ClanItem"), Data::clansPerPage);
    EXPECT_FALSE(Usable("List/Previous"));
    // Kept to show two things later: that First returns to the same page, and that a row opens the
    // clan it names.
    const std::string best = game.Text("List/ClanItem/Name");

    Tap("List/Next");
    EXPECT_EQ(game.Text("List/Number"), "2/2");
    // Places run on across pages: the first row of page 2 reads 21 because 20 clans stand before
    // it.
    EXPECT_EQ(game.Text("List/ClanItem/Place"), "21");
    EXPECT_FALSE(Usable("List/Last"));

    Tap("List/First");
    Tap("List/ClanItem");
    Show("social/foreign-clan");
    EXPECT_EQ(game.Text("Crest/Name"), best);
    EXPECT_TRUE(game.Shown("Profile/Join"));
    for (const char* hidden : {"Profile/Leave", "Profile/Edit", "Profile/War", "Profile/Requests", "Profile/Kick"})
        EXPECT_FALSE(game.Shown(hidden)) << hidden;
}

TEST_P(ClanTour, FoundsAClanAdmitsMembersAndEditsIt) {
    const std::string name = text("Ember Watch", "نگهبانان آتش");
    const int gold = me().stock.gold;
    Tap("Main/Clan");
    Tap("List/Create");
    // Four characters are typed, but two remain without the spaces around them. The form must
    // answer with its minimum of 3 and send nothing.
    game.Fill("Form/Name", " ab ");
    Tap("Form/Confirm");
    EXPECT_THAT(TakeNotice(), HasSubstr("3"));
    EXPECT_EQ(Sent(RequestsID::CREATECLAN), 0);

    // Drags from the middle of the area to a share of its box, where {0, 0} is one corner and {1,
    // 1} the opposite one. A share above 1 ends outside the box.
    const auto point = [&](std::string_view area, Vec2 share) {
        const Rect box = game.Find(area)->Get<Widget>()->screenRect();
        game.Drag(box.center(), box.min + box.size() * share);
    };
    game.Fill("Form/Name", name);
    Tap("Patterns/Previous");
    Tap("Form/BackgroundColor");
    // Halfway along the hues is cyan. The drag in the square ends past its edge and counts as full
    // saturation, and 0.4 of the way down leaves a brightness of 0.6. That makes red 0 and green
    // and blue 0.6 * 255 = 153, or 99 in hexadecimal: the "009999" expected below.
    point("ColorPicker/Hues", {0.5f, 0.5f});
    point("ColorPicker/Square", {1.1f, 0.4f});
    Show("social/colour");
    Tap("ColorPicker/Confirm");
    Tap("Form/PatternColor");
    point("ColorPicker/Square", {0.5f, 0.1f});
    // Closing the picker, unlike confirming it, must drop the colour just pointed at, so the
    // pattern stays "000000".
    Tap("ColorPicker/Close");
    Tap("JoinType/Next");
    Show("social/form");
    Tap("Form/Confirm");

    EXPECT_FALSE(UI_Clan::instanse()->isActive());
    EXPECT_EQ(player().gold(), gold - Data::clanCreatePrice);
    // One step back from the pattern that the form starts with wraps round to the last one.
    EXPECT_EQ(myClan().profile.pattern, 15);
    EXPECT_EQ(myClan().profile.backgroundColor, "009999");
    EXPECT_EQ(myClan().profile.patternColor, "000000");
    EXPECT_EQ(myClan().profile.joinType, Data::ClanJoinType::TakingJoinRequests);

    Tap("Main/Clan");
    EXPECT_EQ(game.Text("Crest/Name"), name);
    Tap("Profile/Requests");
    Show("social/requests");
    Tap("Applicants/Reject");
    // Five players have applied. One was rejected, so the rows count down 4, 3, 2, 1 as the rest
    // are accepted, and the founder ends up in a clan of five.
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(game.Count("Applicants/Request"), left);
        Tap("Applicants/Accept");
    }
    Show("social/no-requests");
    Tap("Applicants/Back");
    EXPECT_EQ(game.Count("Members/Member"), 5);
    Show("social/own-clan");

    Tap("Profile/Edit");
    EXPECT_EQ(game.Text("Form/Name"), name);
    EXPECT_FALSE(game.Shown("Form/Price"));
    Show("social/edit");
    // Stepping back from the lowest choice wraps to the highest, which gives the 5500 trophies and
    // level 15 below.
    Tap("MinTrophies/Previous");
    Tap("MinLevel/Previous");
    Tap("JoinType/Next");
    Tap("Form/Confirm");
    EXPECT_EQ(myClan().profile.minTrophies, 5500);
    EXPECT_EQ(myClan().profile.minTownhallLevel, 15);
    EXPECT_EQ(myClan().profile.joinType, Data::ClanJoinType::NotAcceptingNewMembers);
    // The edit did not touch the colour, so it must come back as it was founded.
    EXPECT_EQ(myClan().profile.backgroundColor, "009999");
}

/// A leader whose clan's name is longer than the form lets a player type.
class LongClanName : public SocialJourney, public testing::WithParamInterface<LanguageID> {
protected:
    // The name is written straight into the world, past the limit of the form. `name` is ready by
    // now because member initialisers run before the constructor's body.
    LongClanName() {
        Begin(GetParam());
        Enrol(ClanRank::leader, 0);
        myClan().profile.name = Data::EncodeString(name);
    }

    // `GetParam` can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    const std::string name =
        GetParam() == LanguageID::persian ? "نگهبانان آتش کوهستان شمالی" : "The Twenty-Six Char Clan!!";
};
INSTANTIATE_TEST_SUITE_P(In, LongClanName, testing::Values(LanguageID::english, LanguageID::persian),
                         [](const auto& test) { return Data::NameOf(test.param); });

TEST_P(LongClanName, IsKeptWholeUnlessThePlayerTypesAnother) {
    ASSERT_EQ(Data::TextLength(name), 26);
    Tap("Main/Clan");
    Tap("Profile/Edit");
    EXPECT_EQ(game.Text("Form/Name"), name);
    game.RunFor(500ms);
    Look("social/edit-long-name-" + Data::NameOf(GetParam()));
    Tap("MinTrophies/Next");
    Tap("Form/Confirm");
    EXPECT_EQ(myClan().profile.minTrophies, 100);
    EXPECT_EQ(Data::DecodeString(myClan().profile.name), name);

    Tap("Main/Clan");
    Tap("Profile/Edit");
    // The name is already over the limit, so one more character is refused and the 26 stay uncut.
    Tap("Form/Name");
    game.Press(Key::End);
    game.Type("?");
    EXPECT_EQ(game.Text("Form/Name"), name);
    // The form keeps the first 20 characters: two spaces, the 17 of "Ash Riders of the" and one
    // more space. Confirming then strips the spaces at both ends.
    game.Fill("Form/Name", "  Ash Riders of the Far North");
    EXPECT_EQ(game.Text("Form/Name"), "  Ash Riders of the ");
    Tap("Form/Confirm");
    EXPECT_EQ(Data::DecodeString(myClan().profile.name), "Ash Riders of the");
}

TEST_F(ClanJourney, AnEditThatLeavesTheNameAloneSendsItBackAsItIsStored) {
    Enrol(ClanRank::leader, 0);
    // The input shows the line separator as a space and leaves the control character out.
    const std::string stored = Data::EncodeString("Ash\u2028Riders\x7f!");
    myClan().profile.name = stored;
    Tap("Main/Clan");
    Tap("Profile/Edit");
    // Twelve characters are stored and eleven shown. Sending back what the input shows would
    // therefore change the name, so the last check compares the stored form itself.
    EXPECT_EQ(game.Text("Form/Name"), "Ash Riders!");
    Tap("MinTrophies/Next");
    Tap("Form/Confirm");
    EXPECT_EQ(myClan().profile.minTrophies, 100);
    EXPECT_EQ(myClan().profile.name, stored);
}

TEST_F(ClanJourney, TheFormTakesNoConfirmationWithoutTheGoldOrTheRank) {
    me().stock.gold = Data::clanCreatePrice - 1;
    // The gold was changed behind the game's back, and the form judges by the game's own copy.
    game.Sync();
    Tap("Main/Clan");
    Tap("List/Create");
    EXPECT_FALSE(Usable("Form/Confirm"));

    // The player gets a clan while the founding form is still open. Cancelling it then has to lead
    // to that clan's profile, where an elder can open the form but not confirm it.
    Enrol(ClanRank::elder, 1);
    Tap("Form/Cancel");
    Tap("Profile/Edit");
    EXPECT_FALSE(Usable("Form/Confirm"));
}

TEST_F(ClanJourney, JoinsLeavesAndMustThenWaitADay) {
    VisitClan(Data::ClanJoinType::AnyoneCanJoin);
    Tap("Profile/Join");
    EXPECT_GT(player().data->clanID, 0);

    Tap("Main/Clan");
    Tap("Profile/Leave");
    EXPECT_EQ(game.Text("MessageBox/Message"), "Leave the clan?");
    Tap("MessageBox/Cancel");
    // Cancelling the question must leave the membership on the server untouched.
    EXPECT_GT(me().clanID, 0);
    game.Sync();
    Confirm("Profile/Leave");
    EXPECT_EQ(me().clanID, 0);

    ASSERT_GT(player().data->clanID, 0) << "The game is to ask for a clan that it no longer has";
    Tap("Main/Clan");
    EXPECT_TRUE(game.Shown("Clan/List"));

    // The game now learns that it has no clan. The clan visited still takes anyone, so the wait is
    // what refuses the player.
    game.Sync();
    Tap("List/ClanItem");
    Tap("Profile/Join");
    EXPECT_EQ(TakeNotice(), "You can only join a clan every 24 hours.");
}

TEST_F(ClanJourney, AsksToJoinAndAComputerLeaderAgrees) {
    VisitClan(Data::ClanJoinType::TakingJoinRequests);
    Tap("Profile/Join");
    EXPECT_THAT(TakeNotice(), HasSubstr("has been sent"));
    Tap("Clan/Close");
    // Gives the computer leader time to answer. The sync then tells the game, and the Leave button
    // proves the admission.
    server.SkipTime(1min);
    game.Sync();
    Tap("Main/Clan");
    EXPECT_TRUE(game.Shown("Profile/Leave"));
}

TEST_F(ClanJourney, ALeaderPromotesDemotesKicksAndHandsOver) {
    Enrol(ClanRank::leader, 2);
    const int64_t mira = server.CreateAccount(Start::veteran, "Mira").accountID;
    world().JoinClan(world().accounts.Edit(mira), me().clanID, ClanRank::member, server.now());
    // Returns the question that the button raises. `TakeNotice` also confirms it, so the order is
    // carried out as well.
    const auto order = [&](const std::string& member, std::string_view button) {
        Tap(ButtonOf(member, button));
        return TakeNotice();
    };
    const auto rankOfMira = [&] { return game.Text("Members/Rank", IndexOf("Members/Member/Name", "Mira")); };
    Tap("Main/Clan");

    EXPECT_EQ(order("Mira", "Promote"), "Are you sure that you want to promote Mira`s clan rank.");
    EXPECT_EQ(rankOfMira(), "Elder");
    order("Mira", "Demote");
    EXPECT_EQ(rankOfMira(), "Member");

    // The first kick is refused, so the count stays at 4 before two more bring it to 3 and 2. The
    // player's own row is passed over, and Mira must not be the one picked, as the promotions
    // below need her.
    server.script().RefuseNext(RequestsID::KICKMEMBER);
    for (const int left : {4, 3, 2}) {
        order(Texts("Members/Member/Name").back() == me().name ? game.Text("Members/Member/Name")
                                                               : Texts("Members/Member/Name").back(),
              "Kick");
        EXPECT_EQ(game.Count("Members/Member"), left);
    }

    // Two promotions take her from member past elder to co-leader. The third can only hand over
    // the leadership, so its question is worded differently.
    order("Mira", "Promote");
    order("Mira", "Promote");
    EXPECT_EQ(order("Mira", "Promote"), "Are you sure that you want to transfer leadership to Mira.");
    EXPECT_EQ(rankOfMira(), "Leader");
}

TEST_F(ClanJourney, OffersEachRankOnlyWhatItMayDo) {
    using enum ClanRank;
    struct Case {
        ClanRank viewer, target;
        int64_t warID;
        // The enabled buttons in the order Kick, Promote, Demote, with a space after each, just as
        // the loop below joins them.
        std::string offered;
    };
    const Case cases[] = {
        {leader, coleader, -1, "Kick Promote Demote "},
        {leader, member, -1, "Kick Promote "},
        {leader, elder, 0, "Promote Demote "},
        {coleader, elder, -1, "Kick Promote Demote "},
        {coleader, coleader, -1, ""},
        {coleader, leader, -1, ""},
        {elder, member, -1, ""},
        {member, elder, -1, ""},
    };
    Enrol(leader, 0);
    Tap("Main/Clan");
    for (const auto& [viewer, target, warID, offered] : cases) {
        // The viewer's rank comes from the game's copy of the player and the target's from the
        // pushed clan, so both have to be renewed for each case.
        me().clanRank = viewer;
        game.Sync();
        ShowMembers({{.id = 1, .rank = static_cast<int>(target), .warID = warID}});
        std::string enabled;
        for (const std::string button : {"Kick", "Promote", "Demote"})
            enabled += Usable("Member/" + button) ? button + " " : "";
        EXPECT_EQ(enabled, offered) << Data::NameOf(viewer) << " on " << Data::NameOf(target);
    }
}

TEST_F(ClanJourney, ListsTheStrongestFirstAndAQuestionOutlivesItsRow) {
    Enrol(ClanRank::leader, 0);
    Tap("Main/Clan");
    ShowMembers({{.id = 1, .name = "A", .townHallLevel = 3, .warID = -1},
                 {.id = 2, .name = "B", .townHallLevel = 7, .warID = -1},
                 {.id = 3, .name = "C", .townHallLevel = 7, .warID = -1}});
    // The higher town hall comes first, and of the two at level 7 the later one, C, goes before B.
    EXPECT_THAT(Texts("Members/Member/Name"), ElementsAre("C", "B", "A"));

    // The question is open when its row disappears. It must remember B's id, 2, instead of looking
    // the row up again.
    Tap(ButtonOf("B", "Kick"));
    ShowMembers({});
    Tap("MessageBox/Confirm");
    EXPECT_EQ(LastSent<Request::KickMember>().databaseID, 2);
    EXPECT_FALSE(MessageBox::isActive());
}

TEST_F(ClanJourney, SlowAnswersToJoinRequestsFindTheirOwnRowsOrNone) {
    Enrol(ClanRank::leader, 0);
    // Makes applicants due at once, so that the page has rows to answer.
    myClan().nextApplicantsAt = server.now();
    Tap("Main/Clan");
    Tap("Profile/Requests");
    auto names = Texts("Request/Name");

    // The first acceptance succeeds after two seconds and the second is refused. One row then
    // goes, and the refused one moves up to index 0 with its buttons usable again.
    server.script().DelayNext(RequestsID::JOINRESPONSE, 2s);
    server.script().RefuseNext(RequestsID::JOINRESPONSE);
    Tap("Request/Accept", 0);
    Tap("Request/Accept", 1);
    EXPECT_FALSE(Usable("Request/Reject", 1));
    game.RunFor(2s);
    names.erase(names.begin());
    EXPECT_EQ(Texts("Request/Name"), names);
    EXPECT_TRUE(Usable("Request/Accept", 0));

    server.script().DelayNext(RequestsID::JOINRESPONSE, 2s);
    Tap("Request/Accept");
    // This answer arrives with the page closed and finds no row, yet it still counts: the leader
    // and two accepted applicants make 3.
    Tap("Clan/Close");
    game.RunFor(2s);
    EXPECT_EQ(world().MembersOf(me().clanID).size(), 3u);
}

} // namespace
} // namespace Testing
