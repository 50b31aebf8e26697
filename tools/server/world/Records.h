#pragma once

#include "data/Records.h"
#include "server/model/Account.h"

// What the server keeps, in the form that the client is told it.
namespace Velmor::Tarrowind::Server {

struct World;
struct Clan;

/// The whole account, for its owner.
std::shared_ptr<Data::Player> OwnRecord(const World& world, const Account& account, DateTime now);
/// What others may see: the name, the standing, the finished buildings and the hero who guards them. The shares of
/// destruction are those of the layout that a battle of that type is fought on.
std::shared_ptr<Data::Player> PublicRecord(const Account& account, Data::BattleType type, DateTime now);

std::shared_ptr<Data::Unit> UnitRecord(const Account& account, const Recruit& unit);
std::shared_ptr<Data::Spell> SpellRecord(const Account& account, const Potion& spell);
/// The account must have a hero.
std::shared_ptr<Data::Hero> HeroRecord(const Account& account, DateTime now);
std::shared_ptr<Data::Research> ResearchRecord(const Study& study);

/// As one who is in no war.
Data::ClanMember MemberRecord(const Account& account);

} // namespace Velmor::Tarrowind::Server
