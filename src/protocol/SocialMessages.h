/*
 * Sets the wire format of the messages about clans, clan wars, chat and the player ranking.
 * Requests that need nothing or a single id use the shared shapes, and the others list their own
 * fields. Records and lists go as compressed XML, except where PlainXml puts them in a string.
 * Some answers arrive unasked: WarStarted, and a member change whose response is pushed.
 */
#pragma once

#include "data/SocialRecords.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind::Request {

using LeaveClan = Bare<RequestsID::LEAVECLAN>;
using JoinRequests = Bare<RequestsID::JOINREQUESTS>;
using OpenWar = Bare<RequestsID::OPENWAR>;
using CancelWar = Bare<RequestsID::CANCELWAR>;
using WarReportList = Bare<RequestsID::WARREPORTLIST>;
using JoinClan = About<RequestsID::JOINCLAN>;
using KickMember = About<RequestsID::KICKMEMBER>;
using PromoteMember = About<RequestsID::PROMOTEMEMBER>;
using DemoteMember = About<RequestsID::DEMOTEMEMBER>;
using WarReport = About<RequestsID::WARREPORT>;
using ReportChat = About<RequestsID::REPORTCHAT>;

struct OpenClan {
    static constexpr auto id = RequestsID::OPENCLAN;
    int64_t accountID = 0; ///< Always 0.
    int64_t clanID = 0;    ///< 0 for the player's own clan.

    void Fields(Wire& wire) { wire(accountID, clanID); }
};

struct GetClans {
    static constexpr auto id = RequestsID::GETCLANS;
    int32_t page = 0;

    void Fields(Wire& wire) { wire(page); }
};

template <RequestsID Id>
struct ClanForm {
    static constexpr auto id = Id;
    // The caller must encode it: Packet turns characters outside ASCII into question marks, and
    // Base64 contains none.
    std::string name; ///< Base64.
    int32_t minTrophies = 0;
    int32_t minTownhallLevel = 0;
    int32_t pattern = 0;
    int32_t background = 0;
    std::string patternColor;
    std::string backgroundColor;
    Data::ClanJoinType joinType{};

    void Fields(Wire& wire) {
        // Creating and editing share this layout and differ by id, so a change here alters both.
        // Values pass as they are, without a range check.
        wire(name, minTrophies, minTownhallLevel, pattern, background, patternColor, backgroundColor, joinType);
    }
};

using CreateClan = ClanForm<RequestsID::CREATECLAN>;
using EditClan = ClanForm<RequestsID::EDITCLAN>;

struct JoinResponse {
    static constexpr auto id = RequestsID::JOINRESPONSE;
    int64_t requestID = 0;
    bool accept = false;

    void Fields(Wire& wire) { wire(requestID, accept); }
};

struct StartWar {
    static constexpr auto id = RequestsID::STARTWAR;
    std::vector<int64_t> members;

    // Goes as one string of plain XML, so the other end must use PlainXml too; the call operator
    // would expect a count and compressed bytes.
    void Fields(Wire& wire) { wire.PlainXml(members); }
};

struct GetChats {
    static constexpr auto id = RequestsID::GETCHATS;
    Data::ChatType type = Data::ChatType::global;
    int64_t lastMessageID = 0;

    void Fields(Wire& wire) { wire(type, lastMessageID); }
};

struct SendChat {
    static constexpr auto id = RequestsID::SENDCHAT;
    // Encoded by the caller for the same reason as the name in ClanForm.
    std::string text; ///< Base64.
    Data::ChatType type = Data::ChatType::global;
    int64_t clanID = 0;

    void Fields(Wire& wire) { wire(text, type, clanID); }
};

struct PlayersRank {
    static constexpr auto id = RequestsID::PLAYERSRANK;
    int32_t page = 0;

    void Fields(Wire& wire) { wire(page); }
};

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

using JoinClan = Response<RequestsID::JOINCLAN>;
using LeaveClan = Response<RequestsID::LEAVECLAN>;
using EditClan = Response<RequestsID::EDITCLAN>;
using CreateClan = Response<RequestsID::CREATECLAN>;
using JoinResponse = Response<RequestsID::JOINRESPONSE>;
using StartWar = Response<RequestsID::STARTWAR>;
using CancelWar = Response<RequestsID::CANCELWAR>;
using SendChat = Response<RequestsID::SENDCHAT>;
using ReportChat = Response<RequestsID::REPORTCHAT>;

struct OpenClan {
    static constexpr auto id = RequestsID::OPENCLAN;
    std::shared_ptr<Data::Clan> clan;         ///< Null when none was found.
    std::vector<Data::ClanMember> warMembers; ///< Only while the clan is at war.

    void Fields(Wire& wire) {
        // Optional must run first: it moves the flag and the clan, and its result guards the
        // dereference. Without a clan the message is a single zero byte. With a war.id of 0 it
        // ends after the clan, while a war.id of 7 brings the member list.
        if (wire.Optional(clan) && clan->war.id > 0)
            wire(warMembers);
    }
};

struct GetClans {
    static constexpr auto id = RequestsID::GETCLANS;
    Data::ClansList clans;

    void Fields(Wire& wire) { wire(clans); }
};

struct JoinRequests {
    static constexpr auto id = RequestsID::JOINREQUESTS;
    std::vector<Data::JoinRequest> requests;

    void Fields(Wire& wire) { wire(requests); }
};

template <RequestsID Id>
struct MemberChange {
    static constexpr auto id = Id;
    /// The response that the member concerned receives, without a request.
    static constexpr int32_t pushed = -1;

    int64_t memberID = 0;
    int32_t response = 0;
    // As it is not Base64, a character outside ASCII arrives as a question mark.
    std::string name; ///< Who did it, in plain text. Only when pushed.

    void Fields(Wire& wire) {
        wire(memberID, response);
        // Tests the response just moved. A response of 1 ends the message after 12 bytes and
        // leaves name empty, while -1 is followed by the name.
        if (response == pushed)
            wire(name);
    }
};

using KickMember = MemberChange<RequestsID::KICKMEMBER>;
using PromoteMember = MemberChange<RequestsID::PROMOTEMEMBER>;
using DemoteMember = MemberChange<RequestsID::DEMOTEMEMBER>;

struct OpenWar {
    static constexpr auto id = RequestsID::OPENWAR;
    std::shared_ptr<Data::ClanWarData> war;

    // No flag tells whether a record follows, so war must be set before writing; a null one throws
    // std::invalid_argument.
    void Fields(Wire& wire) { wire(war); }
};

/// Arrives without a request.
struct WarStarted {
    static constexpr auto id = RequestsID::WARSTARTED;
    // Four bytes on the wire, unlike the eight-byte id of an About request.
    int32_t warID = 0;

    void Fields(Wire& wire) { wire(warID); }
};

struct WarReportList {
    static constexpr auto id = RequestsID::WARREPORTLIST;
    std::vector<Data::ClanWarData> reports;

    // This list goes as plain XML although JoinRequests sends its list compressed, so the two
    // calls are not interchangeable.
    void Fields(Wire& wire) { wire.PlainXml(reports); }
};

struct WarReport {
    static constexpr auto id = RequestsID::WARREPORT;
    std::shared_ptr<Data::ClanWarData> war; ///< Null when none was found.

    // The returned flag can be ignored because war stays null when it is false. That relies on war
    // being null beforehand, which Decode ensures by filling a new message.
    void Fields(Wire& wire) { wire.Optional(war); }
};

struct GetChats {
    static constexpr auto id = RequestsID::GETCHATS;
    std::vector<Data::CharMessage> messages;
    Data::ChatType type = Data::ChatType::global;

    // The list comes first here, while the request puts type first, so the two bodies differ in
    // order as well as content.
    void Fields(Wire& wire) { wire(messages, type); }
};

struct PlayersRank {
    static constexpr auto id = RequestsID::PLAYERSRANK;
    Data::PlayersRanking players;

    void Fields(Wire& wire) { wire(players); }
};

} // namespace Velmor::Tarrowind::Answer
