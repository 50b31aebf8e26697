/*
 * Turns the world into JSON documents and back. The field lists drive one generic serializer,
 * while wire records, optional values and times have serializers of their own; nested structures
 * go through the same set. Load fills a World from the database. Save writes only what the
 * collections list as changed and does not clear that list, so the caller still has to call Keep,
 * or Undo after a failure.
 */
#include "server/model/Store.h"

#include "data/Codec.h"
#include "server/model/World.h"

#include <nlohmann/json.hpp>

namespace Velmor::Tarrowind::Server {

// These names are those in the file. A field that a stored document lacks keeps its default.
BOOST_DESCRIBE_STRUCT(Cell, (), (x, y))
BOOST_DESCRIBE_STRUCT(Resources, (), (gold, power, wood, gems))
BOOST_DESCRIBE_STRUCT(Structure, (), (id, kind, level, cell, warCell, area, produce, doneAt, boostEnd))
BOOST_DESCRIBE_STRUCT(Recruit, (), (id, kind, secondsLeft, ready))
BOOST_DESCRIBE_STRUCT(Potion, (), (id, kind, secondsLeft, ready))
BOOST_DESCRIBE_STRUCT(Champion, (), (id, kind, recoveredAt))
BOOST_DESCRIBE_STRUCT(Study, (), (id, type, subject, level, doneAt, xp))
BOOST_DESCRIBE_STRUCT(Fiend, (), (id, kind, area, house))
BOOST_DESCRIBE_STRUCT(MailedCode, (), (email, hash, expiry, triesLeft))
BOOST_DESCRIBE_STRUCT(Account, (),
                      (id, name, computerLevel, passwordHashes, email, emailCode, recoveryCode, banned, muted,
                       chatReports, stock, trophies, level, xp, shieldEnd, shieldCooldowns, clanID, clanRank, mayJoinAt,
                       advancedTo, buildings, units, spells, hero, studies, campaignBuildings, fiends))
BOOST_DESCRIBE_STRUCT(Application, (), (id, applicant, time))
BOOST_DESCRIBE_STRUCT(WarSearch, (), (starter, roster, since))
BOOST_DESCRIBE_STRUCT(Clan, (), (id, profile, applications, nextApplicantsAt, search, warID))
BOOST_DESCRIBE_STRUCT(War, (), (id, start, sides, over))
BOOST_DESCRIBE_STRUCT(RaidOutcome, (), (stars, trophies, unitsDeployed, frames, loot))
BOOST_DESCRIBE_STRUCT(Report, (), (id, attacker, defender, time, seenByDefender, outcome, replay))
BOOST_DESCRIBE_STRUCT(ChatLine, (), (id, clanID, author, authorName, text, time))

} // namespace Velmor::Tarrowind::Server

namespace {

using namespace Velmor::Tarrowind;

template <class Record>
using FieldsOf = boost::describe::describe_members<Record, boost::describe::mod_public>;

template <class Type>
concept WireRecord = std::same_as<Type, Data::Clan> || std::same_as<Type, Data::BattleReport>;

// Wire records are left out so that no type matches two serializers, between which the compiler
// could not choose.
template <class Type>
concept Described = !WireRecord<Type> && boost::describe::has_describe_members<Type>::value;

} // namespace

namespace nlohmann {

template <Described Record>
struct adl_serializer<Record> {
    static void to_json(json& out, const Record& record) {
        boost::mp11::mp_for_each<FieldsOf<Record>>([&](auto field) { out[field.name] = record.*field.pointer; });
    }
    static void from_json(const json& in, Record& record) {
        boost::mp11::mp_for_each<FieldsOf<Record>>([&](auto field) {
            if (const auto found = in.find(field.name); found != in.end())
                found->get_to(record.*field.pointer);
        });
    }
};

// Stored as one JSON string in the codec's own format, not as an object with named fields.
template <WireRecord Record>
struct adl_serializer<Record> {
    static void to_json(json& out, const Record& record) { out = Data::Serialize(record); }
    static void from_json(const json& in, Record& record) { record = Data::Desrialize<Record>(in.get<std::string>()); }
};

// An empty optional becomes null: a building without work is stored with a null `doneAt`, which
// reads back as empty even if the record held a value before.
template <class Value>
struct adl_serializer<std::optional<Value>> {
    static void to_json(json& out, const std::optional<Value>& value) { out = value ? json(*value) : json(); }
    static void from_json(const json& in, std::optional<Value>& value) {
        value = in.is_null() ? std::nullopt : std::optional(in.get<Value>());
    }
};

template <>
struct adl_serializer<Data::DateTime> {
    static void to_json(json& out, Data::DateTime time) { out = time.ticks(); }
    static void from_json(const json& in, Data::DateTime& time) { time = Data::DateTime(in.get<int64_t>()); }
};

} // namespace nlohmann

namespace Velmor::Tarrowind::Server {

// The last id lies in the same table as the documents, as a decimal number under id 0 of a kind
// that no collection uses.
constexpr std::string_view sequenceKind = "sequence";

void Store::Load(World& world) {
    world.ForEachCollection([&]<class Document>(std::string_view kind, Collection<Document>& collection) {
        _database.ReadAll(
            kind, [&](std::string_view body) { collection.Add(nlohmann::json::parse(body).template get<Document>()); });
    });
    _database.ReadAll(sequenceKind, [&](std::string_view body) { world.lastID = std::stoll(std::string(body)); });
    // Add records each loaded document as a change. Without this Keep the next Save would write
    // them all again, and an Undo would erase them.
    world.Keep();
}

void Store::Save(World& world) {
    _database.Transact([&] {
        world.ForEachCollection([&](std::string_view kind, const auto& collection) {
            for (const auto& [id, before] : collection.changes()) {
                // A changed id that is no longer found was removed. If it was also added since the
                // last Keep, it has no row yet and the delete does nothing.
                if (const auto* document = collection.Find(id))
                    _database.Write(kind, id, nlohmann::json(*document).dump());
                else
                    _database.Delete(kind, id);
            }
        });
        // Part of the same transaction, so that after a restart NewID cannot hand out the id of a
        // document saved here.
        _database.Write(sequenceKind, 0, std::to_string(world.lastID));
    });
}

} // namespace Velmor::Tarrowind::Server
