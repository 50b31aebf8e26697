/*
 * Maps the name of a document's root element to a function that decodes such a document and
 * encodes it again. This lets a test take files of mixed kinds and pick the record type at run
 * time. The key must match the root as it is written: a list of records has "ArrayOf" before the
 * name, and a list of int64_t is "ArrayOfLong".
 */
#pragma once

#include "data/Codec.h"
#include "data/Records.h"

#include <map>

namespace Testing {

namespace Data = Velmor::Tarrowind::Data;

// Each record type gives a plain function of the same signature, which is what lets them share one
// table. Errors in decoding pass through to the caller.
template <class Record>
std::string Recode(std::string xml) {
    return Data::Serialize(Data::Desrialize<Record>(std::move(xml)));
}

/// Decodes a document and encodes it again, by the name of its root element.
inline const std::map<std::string, std::string (*)(std::string)> recoders = {
    {"ArrayOfBattleReportItem", Recode<std::vector<Data::BattleReportItem>>},
    {"ArrayOfBattleStartBuildingData", Recode<std::vector<Data::BattleStartBuildingData>>},
    {"ArrayOfCharMessage", Recode<std::vector<Data::CharMessage>>},
    {"ArrayOfClanMember", Recode<std::vector<Data::ClanMember>>},
    {"ArrayOfClanWarData", Recode<std::vector<Data::ClanWarData>>},
    {"ArrayOfJoinRequest", Recode<std::vector<Data::JoinRequest>>},
    {"ArrayOfLong", Recode<std::vector<int64_t>>},
    {"BattleFrame", Recode<Data::BattleFrame>},
    {"BattleReport", Recode<Data::BattleReport>},
    {"Clan", Recode<Data::Clan>},
    {"ClanWarData", Recode<Data::ClanWarData>},
    {"ClansList", Recode<Data::ClansList>},
    {"InitializationData", Recode<Data::InitializationData>},
    {"OpponentData", Recode<Data::OpponentData>},
    {"PVEAttackBattleFrame", Recode<Data::PVEAttackBattleFrame>},
    {"PVEDefenseBattleFrame", Recode<Data::PVEDefenseBattleFrame>},
    {"PVEOpponentData", Recode<Data::PVEOpponentData>},
    {"Player", Recode<Data::Player>},
    {"PlayersRanking", Recode<Data::PlayersRanking>},
    {"Research", Recode<Data::Research>},
};

} // namespace Testing
