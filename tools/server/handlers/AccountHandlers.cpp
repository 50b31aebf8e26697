/*
 * Handles accounts: login and creation, renaming, deletion, and the mailed codes that recover an
 * account or confirm an address. Auth ties the connection's session to an account, on which the
 * handlers that use context.me() then work. Both kinds of code are made by MailCode and checked by
 * Redeem, which limits them by address, time and number of guesses. Mails are only collected in
 * the context here, and go out once the request has succeeded.
 */
#include "data/Rules.h"
#include "protocol/AccountMessages.h"
#include "server/handlers/Engagements.h"
#include "server/handlers/PlayerText.h"
#include "server/handlers/Router.h"
#include "server/handlers/Secrets.h"
#include "server/model/Timers.h"
#include "server/rules/Rulebook.h"
#include "server/world/Records.h"

#include <ranges>

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;

constexpr int longestName = 20;
constexpr int triesForEachCode = 5;
constexpr int32_t emailTaken = 3;

Account* FindAccount(World& world, auto matches) {
    for (const auto& [id, account] : world.accounts.all())
        if (matches(account))
            return &world.accounts.Edit(id);
    return nullptr;
}

std::string NormalEmail(std::string_view typed) {
    std::string email = Data::Trim(typed);
    // Addresses are compared in lower case. The letters are taken as unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(email, email.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return email;
}

Account* OwnerOf(World& world, const std::string& email) {
    // Without the test for emptiness, an empty address would match any account that has none.
    return FindAccount(world, [&](const Account& it) { return !email.empty() && it.email == email; });
}

MailedCode MailCode(Context& context, const std::string& email, std::string subject, int seconds) {
    const std::string code = Data::RandomCode(Data::recoveryCodeLength);
    context.mails.push_back({email, std::move(subject), code});
    // The account keeps only the hash; the code itself goes into the mail.
    return {email, HashOf(code), context.now.AddSeconds(seconds), triesForEachCode};
}

/// A code works once, and not after too many wrong guesses.
bool Redeem(std::optional<MailedCode>& mailed, const std::string& email, std::string_view code, DateTime now) {
    // The code is bound to the address it was mailed to, and still works at the very moment of
    // expiry.
    if (!mailed || mailed->email != email || now > mailed->expiry)
        return false;
    const bool isRight = HashOf(code) == mailed->hash;
    // A right guess uses the code up. Of five tries, four wrong guesses leave one, and the fifth
    // discards the code, so that even the right one fails afterwards.
    if (isRight || --mailed->triesLeft == 0)
        mailed.reset();
    return isRight;
}

Answer::Auth Auth(Context& context, const Request::Auth& request) {
    World& world = context.world;
    std::string password = request.password;
    Account* account = nullptr;
    // An empty password asks for a new account. A name that cannot be used does not stop this, but
    // becomes "Player".
    if (password.empty()) {
        const std::string name = ReadPlayerText(request.name, 1, longestName).value_or("Player");
        account = &FoundAccount(world, context.start, name, context.now);
        password = IssuePassword(*account, request.device);
    } else {
        account = FindAccount(world, [&](const Account& it) { return IsPasswordOf(it, password); });
    }
    if (!account)
        return {refused};
    // Must come before the session changes, since the battle to settle belongs to the account that
    // was logged in until now.
    AbandonEngagement(context);
    context.session = {account->id};
    Advance(*account, context.now);

    // A copy of the published rules, so that this player's id, password and research do not end up
    // in the shared ones.
    auto data = std::make_shared<Data::InitializationData>(Rules().published);
    data->accountID = account->id;
    data->password = password;
    data->versions = std::vector<std::string>{TARROWIND_VERSION};
    for (const Study& study : account->studies)
        data->research.push_back(ResearchRecord(study));
    const auto unread = std::ranges::count_if(world.reports.all() | std::views::values, [&](const Report& report) {
        return report.defender == account->id && !report.seenByDefender;
    });
    return {success, data, static_cast<int32_t>(unread)};
}

Answer::Sync Sync(Context& context, const Request::Sync&) {
    return {success, OwnRecord(context.world, context.me(), context.now)};
}

void AddResource(Context& context, const Request::AddResource& request) {
    context.me().Receive({request.gold, request.power, request.wood, request.gems});
}

Answer::Rename Rename(Context& context, const Request::Rename& request) {
    const auto name = ReadPlayerText(request.name, 1, longestName);
    if (!name)
        return {refused};
    context.me().name = *name;
    return {success};
}

void DeleteAccount(Context& context, const Request::DeleteAccount&) {
    World& world = context.world;
    const int64_t id = context.session.accountID;
    // The clan is left while the account still exists, because context.me() needs it. The id was
    // copied above, as the cleanup below goes on using it.
    if (context.me().clanID != 0)
        world.LeaveClan(context.me());
    world.WithdrawApplications(id);
    world.reports.RemoveIf([&](const Report& report) { return report.attacker == id || report.defender == id; });
    world.chat.RemoveIf([&](const ChatLine& line) { return line.author == id; });
    world.accounts.Remove(id);
    // With no account in the session, later requests on this connection pass only if they are open
    // to anyone.
    context.session = {};
}

Answer::SendCode SendCode(Context& context, const Request::SendCode& request) {
    Account* owner = OwnerOf(context.world, NormalEmail(request.email));
    if (!owner)
        return {refused};
    owner->recoveryCode = MailCode(context, owner->email, "Recover your account", Data::recoveryCodeExpiration);
    return {success, Data::recoveryCodeExpiration};
}

Answer::ConfirmCode ConfirmCode(Context& context, const Request::ConfirmCode& request) {
    Account* owner = OwnerOf(context.world, NormalEmail(request.email));
    // A wrong guess returns a status and does not throw, so the lowered number of tries is saved
    // with the request.
    if (!owner || !Redeem(owner->recoveryCode, owner->email, request.code, context.now))
        return {refused};
    // This does not log the connection in: the session changes only when the client sends the new
    // password with Auth.
    return {success, IssuePassword(*owner, request.device)};
}

Answer::EmailCode EmailCode(Context& context, const Request::EmailCode& request) {
    const std::string email = NormalEmail(request.email);
    if (!Data::IsEmailValid(email))
        return {refused};
    if (OwnerOf(context.world, email))
        return {emailTaken};
    context.me().emailCode = MailCode(context, email, "Confirm your address", Data::confirmationCodeExpiration);
    return {success, Data::confirmationCodeExpiration};
}

Answer::EmailConfirm EmailConfirm(Context& context, const Request::EmailConfirm& request) {
    const std::string email = NormalEmail(request.email);
    // Checked again, because another account may have confirmed the same address since the code
    // was mailed.
    if (OwnerOf(context.world, email))
        return {emailTaken};
    if (!Redeem(context.me().emailCode, email, request.code, context.now))
        return {refused};
    context.me().email = email;
    return {success};
}

} // namespace

void AddAccountHandlers(Router& router) {
    // The first three need no login, since a client uses them to get one.
    router.Add(Auth, Access::anyone);
    router.Add(SendCode, Access::anyone);
    router.Add(ConfirmCode, Access::anyone);
    router.Add(Sync, Access::evenIfBanned);
    router.Add(AddResource);
    router.Add(Rename);
    router.Add(DeleteAccount);
    router.Add(EmailCode);
    router.Add(EmailConfirm);
}

} // namespace Velmor::Tarrowind::Server
