/*
 * Answers a request for one page of the players' ranking. The list is built anew from the accounts
 * each time, without the tutorial opponent and banned players.
 */
#include "protocol/SocialMessages.h"
#include "server/handlers/Page.h"
#include "server/handlers/Router.h"

namespace Velmor::Tarrowind::Server {
namespace {

constexpr int playersPerPage = 25;

Answer::PlayersRank PlayersRank(Context& context, const Request::PlayersRank& request) {
    std::vector<const Account*> accounts;
    for (const auto& [id, account] : context.world.accounts.all())
        if (id != tutorialOpponentID && !account.banned)
            accounts.push_back(&account);
    // Players with equal trophies keep the order of the accounts, so a tie doesn't change places
    // between two requests.
    std::ranges::stable_sort(accounts, std::greater(), &Account::trophies);

    const Page page = PageOf(accounts, playersPerPage, request.page, context.session.accountID);
    Data::PlayersRanking ranking{page.number, page.count};
    for (int index = page.begin; index < page.end; ++index) {
        const Account& account = *accounts[index];
        // Ranks count from 1 over the whole list: page 2 begins at index 25, so its first player
        // has rank 26.
        ranking.players.push_back({account.id, index + 1, account.name, account.trophies, account.xp, account.level});
    }
    return {ranking};
}

} // namespace

void AddRankingHandlers(Router& router) {
    router.Add(PlayersRank);
}

} // namespace Velmor::Tarrowind::Server
