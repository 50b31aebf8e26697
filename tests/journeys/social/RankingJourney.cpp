/*
 * Walks the ranking from the player's own page to both ends and checks which pager buttons can be
 * used on the way.
 */
#include "journeys/social/SocialJourney.h"

namespace Testing {
namespace {

class RankingTour : public SocialTour {
protected:
    std::vector<bool> pagerButtons() {
        return {Usable("Pager/First"), Usable("Pager/Previous"), Usable("Pager/Next"), Usable("Pager/Last")};
    }
};
IN_EVERY_LANGUAGE(RankingTour);

TEST_P(RankingTour, PagesFromThePlayersOwnPageToBothEnds) {
    server.script().DelayNext(RequestsID::PLAYERSRANK, 1s);
    Tap("Main/Ranking");
    // The delayed answer has not come yet, so there is no page to leave.
    EXPECT_THAT(pagerButtons(), testing::Each(false));
    game.RunFor(1s);
    EXPECT_EQ(game.Count("Ranking/Own"), 1);

    Tap("Pager/Last");
    EXPECT_THAT(pagerButtons(), ElementsAre(true, true, false, false));
    Tap("Pager/First");
    EXPECT_THAT(pagerButtons(), ElementsAre(false, false, true, true));
    Show("social/ranking");
    // Places continue across pages, so page 2 starts at this number plus one.
    const int pageSize = game.Count("Ranking/Player");
    Tap("Pager/Next");
    EXPECT_THAT(game.Text("Pager/Number"), testing::StartsWith("2/"));
    EXPECT_EQ(game.Text("Ranking/Place"), std::to_string(pageSize + 1));
    Tap("Pager/Previous");
    EXPECT_EQ(game.Text("Ranking/Place"), "1");

    // Page 3 of 5 has neighbours on both sides, but it arrives without players, and the four
    // buttons must stay off.
    Push(Answer::PlayersRank{{.page = 3, .pagesCount = 5}});
    EXPECT_THAT(pagerButtons(), testing::Each(false));
    Tap("Ranking/Close");
    EXPECT_FALSE(game.Shown("Pager"));
}

} // namespace
} // namespace Testing
