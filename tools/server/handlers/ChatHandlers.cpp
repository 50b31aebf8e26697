/*
 * Serves the global chat and the chats of clans. All lines lie in one store, each marked with its
 * clan's ID or with 0 for the global channel. Reading and writing both get that number from
 * ChannelOf, which goes by the player's own clan, so the request cannot name another clan's
 * channel.
 */
#include "protocol/SocialMessages.h"
#include "server/handlers/PlayerText.h"
#include "server/handlers/Router.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::ChatType;

constexpr int32_t bannedFromChat = 2;
// Shares its number with `bannedFromChat`, but the two answer different requests.
constexpr int32_t tooManyReports = 2;
constexpr int longestMessage = 500;
constexpr size_t reportsInADay = 5;

/// The `clanID` of the channel's lines; none when the player has no such channel.
std::optional<int64_t> ChannelOf(const Account& account, ChatType type) {
    if (type == ChatType::global)
        return 0;
    // Without the test for 0, the clan chat of a player who has no clan would be the global
    // channel.
    return type == ChatType::clan && account.clanID != 0 ? std::optional(account.clanID) : std::nullopt;
}

/// The client doubles each apostrophe.
std::string WithSingleApostrophes(std::string text) {
    // The search goes on behind the apostrophe that was kept, so four in a row become two, not
    // one.
    for (size_t at = text.find("''"); at != std::string::npos; at = text.find("''", at + 1))
        text.erase(at, 1);
    return text;
}

Answer::GetChats GetChats(Context& context, const Request::GetChats& request) {
    const auto channel = ChannelOf(context.me(), request.type);
    Answer::GetChats answer{.type = request.type};
    for (const auto& [id, line] : context.world.chat.all()) {
        // An empty `channel` equals no number, so a player without that channel gets an empty
        // list.
        if (id > request.lastMessageID && line.clanID == channel)
            answer.messages.push_back({.id = id,
                                       .accountID = line.author,
                                       .name = line.authorName,
                                       .type = request.type,
                                       .clanID = line.clanID,
                                       .message = Data::EncodeString(line.text),
                                       .time = line.time.ToString()});
    }
    return answer;
}

Answer::SendChat SendChat(Context& context, const Request::SendChat& request) {
    const Account& me = context.me();
    if (me.banned || me.muted)
        return {bannedFromChat};
    const auto channel = ChannelOf(me, request.type);
    // The length is checked on the text as sent, with its apostrophes still doubled.
    const auto text = ReadPlayerText(request.text, 1, longestMessage);
    if (!channel || !text)
        return {refused};
    context.world.Say(me, *channel, WithSingleApostrophes(*text), context.now);
    return {success};
}

/// Nobody moderates a local server, so reports are only counted.
Answer::ReportChat ReportChat(Context& context, const Request::ReportChat& request) {
    if (!context.world.chat.Find(request.databaseID))
        return {refused};
    std::vector<DateTime>& reports = context.me().chatReports;
    // The day is a rolling one: a report made at 10:00 stops counting at 10:00 the next day.
    // Refused reports are not noted, so trying again does not lengthen the wait.
    std::erase_if(reports, [&](DateTime time) { return time + std::chrono::days(1) <= context.now; });
    if (reports.size() >= reportsInADay)
        return {tooManyReports};
    reports.push_back(context.now);
    return {success};
}

} // namespace

void AddChatHandlers(Router& router) {
    router.Add(GetChats);
    // Banned players are let through so that SendChat itself can tell them of the ban.
    router.Add(SendChat, Access::evenIfBanned);
    router.Add(ReportChat);
}

} // namespace Velmor::Tarrowind::Server
