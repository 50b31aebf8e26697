/*
 * Sets the wire format of a battle's messages, from finding or scouting an opponent through start,
 * frames and end to the reports. Starting requests carry an opponent that is already compressed,
 * while frames are compressed as they are encoded. Answers to finding, scouting, starting and
 * reports open with a target, flag or status that decides whether more follows. Fields serves both
 * directions, so such a condition may depend only on fields moved before it.
 */
#pragma once

#include "data/BattleRecords.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind::Request {

using BattleFind = Bare<RequestsID::BATTLEFIND>;
using PVEWaveFind = Bare<RequestsID::PVEWAVEFIND>;
using BattleReports = Bare<RequestsID::BATTLEREPORTS>;
using BattleReport = About<RequestsID::BATTLEREPORT>;
using WarAttack = About<RequestsID::WARATTACK>;
/// Answered by an Answer::BattleFind.
using TutorialBattleFind = Bare<RequestsID::TUTORIALBATTLEFIND>;

struct Scout {
    static constexpr auto id = RequestsID::SCOUT;
    int64_t databaseID = 0;
    Data::BattleType type = Data::BattleType::war;

    void Fields(Wire& wire) { wire(databaseID, type); }
};

struct BattleStart {
    static constexpr auto id = RequestsID::BATTLESTART;
    // Moved as a count and bytes, just as a plain record would be, but with the compression done
    // before encoding. Reading leaves it compressed until Payload::Decode is called, so Fields
    // does not check what is inside.
    Payload<Data::OpponentData> opponent;
    Data::BattleType type = Data::BattleType::normal;

    void Fields(Wire& wire) { wire(opponent, type); }
};

struct PVEDefenseBattleStart {
    static constexpr auto id = RequestsID::PVEDEFENSEBATTLESTART;
    Payload<Data::PVEOpponentData> opponent;
    Data::BattleType type = Data::BattleType::pveDefense;

    void Fields(Wire& wire) { wire(opponent, type); }
};

struct PVEAttackStart {
    static constexpr auto id = RequestsID::PVEATTACKSTART;
    Payload<Data::PVEOpponentData> opponent;
    Data::BattleType type = Data::BattleType::pveAttack;
    int32_t campaignNumber = 0;

    void Fields(Wire& wire) { wire(opponent, type, campaignNumber); }
};

struct BattleFrame {
    static constexpr auto id = RequestsID::BATTLEFRAME;
    Data::BattleFrame frame;

    // Unlike the opponent in BattleStart, the frame is serialized and compressed within this call,
    // on the thread that encodes it.
    void Fields(Wire& wire) { wire(frame); }
};

struct PVEDefenseBattleFrame {
    static constexpr auto id = RequestsID::PVEDEFENSEBATTLEFRAME;
    Data::PVEDefenseBattleFrame frame;

    void Fields(Wire& wire) { wire(frame); }
};

struct PVEAttackFrame {
    static constexpr auto id = RequestsID::PVEATTACKFRAME;
    Data::PVEAttackBattleFrame frame;

    void Fields(Wire& wire) { wire(frame); }
};

template <RequestsID Id>
struct Ending {
    static constexpr auto id = Id;
    bool surrender = false;
    int32_t frame = 0;

    // One byte and four bytes, so the three endings share a five-byte body and differ by id alone.
    void Fields(Wire& wire) { wire(surrender, frame); }
};

using BattleEnd = Ending<RequestsID::BATTLEEND>;
using PVEDefenseBattleEnd = Ending<RequestsID::PVEDEFENSEBATTLEEND>;
using PVEAttackEnd = Ending<RequestsID::PVEATTACKEND>;

/// What was looted since the last such request.
struct PVEEnemyKilled {
    static constexpr auto id = RequestsID::PVEENEMYKILLED;
    int32_t gold = 0;
    int32_t power = 0;
    int32_t wood = 0;

    void Fields(Wire& wire) { wire(gold, power, wood); }
};

struct PVEGloomfiendKilled {
    static constexpr auto id = RequestsID::PVEGloomfiendKilled;
    int64_t gloomfiendID = 0;
    // Sent even when it is left at -1.
    int64_t houseID = -1;

    void Fields(Wire& wire) { wire(gloomfiendID, houseID); }
};

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

template <RequestsID Id>
struct Opponent {
    static constexpr auto id = Id;
    int64_t target = 0; ///< Below 1 when none was found.
    std::shared_ptr<Data::OpponentData> opponent;

    void Fields(Wire& wire) {
        wire(target);
        // A target of 0 ends the message after eight bytes and leaves opponent null. From 1 up the
        // record must exist: writing a null one throws std::invalid_argument.
        if (target >= 1)
            wire(opponent);
    }
};

using BattleFind = Opponent<RequestsID::BATTLEFIND>;
using WarAttack = Opponent<RequestsID::WARATTACK>;

struct Scout {
    static constexpr auto id = RequestsID::SCOUT;
    int32_t status = 0;
    Data::BattleType type = Data::BattleType::normal;
    std::shared_ptr<Data::Player> player;

    void Fields(Wire& wire) {
        wire(status);
        // After a refusal nothing more is sent, so type keeps its default and says nothing about
        // the player scouted.
        if (status == success)
            wire(type, player);
    }
};

struct BattleStart {
    static constexpr auto id = RequestsID::BATTLESTART;
    bool matched = false;
    bool allowed = false;
    int32_t winTrophies = 0;
    int32_t loseTrophies = 0;
    std::vector<Data::BattleStartBuildingData> buildings;

    bool confirmed() const { return matched && allowed; }
    void Fields(Wire& wire) {
        wire(matched, allowed);
        // Both flags have been moved by now. With matched true and allowed false the message is
        // two bytes long, and the trophies read as 0 because they were not sent.
        if (confirmed())
            wire(winTrophies, loseTrophies, buildings);
    }
};

struct PVEAttackStart {
    static constexpr auto id = RequestsID::PVEATTACKSTART;
    bool matched = false;
    bool allowed = false;
    std::vector<Data::BattleStartBuildingData> buildings;

    bool confirmed() const { return matched && allowed; }
    void Fields(Wire& wire) {
        wire(matched, allowed);
        // The rule is that of BattleStart, but no trophies come before the buildings, so the two
        // answers cannot be decoded as one another.
        if (confirmed())
            wire(buildings);
    }
};

struct PVEDefenseBattleStart {
    static constexpr auto id = RequestsID::PVEDEFENSEBATTLESTART;
    bool confirmed = false;
    std::vector<Data::BattleStartBuildingData> buildings;

    void Fields(Wire& wire) {
        wire(confirmed);
        // One flag stands for the whole answer here, so a refusal is one byte where the other two
        // starts send two.
        if (confirmed)
            wire(buildings);
    }
};

struct BattleEnd {
    static constexpr auto id = RequestsID::BATTLEEND;
    int32_t stars = 0;
    int32_t unitsDeployed = 0;
    int32_t lootedGold = 0;
    int32_t lootedPower = 0;
    int32_t lootedWood = 0;
    int32_t trophies = 0;
    int32_t frame = 0;

    // Seven numbers make 28 bytes without tags or a status, so swapping two of them on one side
    // would go unnoticed when decoding.
    void Fields(Wire& wire) { wire(stars, unitsDeployed, lootedGold, lootedPower, lootedWood, trophies, frame); }
};

struct PVEDefenseBattleEnd {
    static constexpr auto id = RequestsID::PVEDEFENSEBATTLEEND;
    int32_t unitsDeployed = 0;
    int32_t lootedGold = 0;
    int32_t lootedPower = 0;
    int32_t lootedWood = 0;
    int32_t frame = 0;

    // Stars and trophies are absent, so unitsDeployed comes first and the 20 bytes do not match
    // the start of a BattleEnd.
    void Fields(Wire& wire) { wire(unitsDeployed, lootedGold, lootedPower, lootedWood, frame); }
};

struct PVEAttackEnd {
    static constexpr auto id = RequestsID::PVEATTACKEND;
    int32_t unitsDeployed = 0;
    int32_t frame = 0;

    void Fields(Wire& wire) { wire(unitsDeployed, frame); }
};

struct BattleReports {
    static constexpr auto id = RequestsID::BATTLEREPORTS;
    int32_t status = 0;
    std::vector<Data::BattleReportItem> reports;

    void Fields(Wire& wire) {
        wire(status);
        // An empty list is still sent on success, whereas a refusal stops after the status; check
        // the status to tell the two apart.
        if (status == success)
            wire(reports);
    }
};

struct BattleReport {
    static constexpr auto id = RequestsID::BATTLEREPORT;
    int32_t status = 0;
    std::shared_ptr<Data::BattleReport> report;
    std::shared_ptr<Data::Player> player;

    void Fields(Wire& wire) {
        wire(status);
        // Success needs both records. A null report or player throws while writing, and the packet
        // that Encode was filling is lost with it rather than returned half full.
        if (status == success)
            wire(report, player);
    }
};

} // namespace Velmor::Tarrowind::Answer
