/*
 * Compares encoded requests and answers with bytes written out by hand, then decodes those bytes
 * and encodes them again. ExpectBytes does this for one message, so a field that is skipped,
 * swapped or misread in either direction shows up. Nested records are the exception: Compressed
 * builds them with the program's own serializer, so there the tests pin the place and the length
 * prefix but not the content. The later tests cover fields that depend on others, neighbours of
 * one type, and input that must be refused.
 */
#include "protocol/Messages.h"

#include "protocol/Hex.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

// The game and the local server share these structs, so only literal bytes can show a mistake in one.
namespace Velmor::Tarrowind {
namespace {

using Testing::Hex;

/// The fields make exactly these bytes after the id, and are read back from them to the last.
template <class Message>
void ExpectBytes(const Message& message, int32_t id, const std::string& fields) {
    // A failure inside this shared helper would otherwise not tell which message caused it.
    SCOPED_TRACE(id);
    Packet expected(Hex(fields));
    // The id goes in front of the fields that are already in the packet.
    expected.InsertInt(id);
    EXPECT_EQ(Encode(message).ToArray(), expected.ToArray());

    // Steps over the id, because Decode begins at the first field.
    expected.ReadInt();
    // Encoding the decoded message again compares all its fields without needing an equality
    // operator for each message type.
    EXPECT_EQ(Encode(Decode<Message>(expected)).ToArray(), expected.ToArray());
    // Must come after the decoding: bytes left over here would mean that a field was not read.
    EXPECT_EQ(expected.UnreadLength(), 0);
}

// Gives the record as hex digits, so that it can be joined to the literal fields around it. The
// length in front counts the compressed bytes, not the original ones.
template <class Record>
std::string Compressed(const Record& record) {
    Packet counted(Data::Compress(Data::Serialize(record)));
    counted.WriteLength();
    return fmt::format("{:02x}", fmt::join(counted.ToArray(), ""));
}

TEST(Messages, AWholeFrame) {
    // The first number counts what follows it and not itself: 4 for the type, 4 for the id, 4 for
    // the text's length and 7 for "mudclad" make 19, or 0x13.
    EXPECT_EQ(EncodeFrame(Request::Train{Data::UnitID::mudclad}),
              Hex("13000000 03000000 09000000 07000000 6d7564636c6164"));
    EXPECT_EQ(EncodeFrame(Answer::Train{.status = 1}), Hex("0c000000 03000000 09000000 01000000"));
}

TEST(Messages, Requests) {
    using namespace Request;
    // A text is its length in four bytes, lowest byte first, and then its characters.
    ExpectBytes(Auth{.device = "d", .password = "p", .name = "n", .deviceDescription = "m"}, 1,
                "01000000 64 01000000 70 01000000 6e 01000000 6d");
    // The kind travels as its name, "wall", while the layout travels as a number. The zero byte
    // and the -1 at the end are fields that this message leaves at their defaults.
    ExpectBytes(Build{.device = "d",
                      .kind = Data::BuildingID::wall,
                      .x = 3,
                      .y = 4,
                      .level = 5,
                      .layout = Layout::war,
                      .placingID = 6},
                3, "01000000 64 04000000 77616c6c 03000000 04000000 05000000 02000000 0600000000000000 00 ffffffff");
    // The closing 1 is the default of a field not set here.
    ExpectBytes(Replace{.databaseID = 9, .x = 3, .y = 4}, 4, "0900000000000000 03000000 04000000 01000000");
    // Here a building kind is sent as a number, 26, and not by name as in Build.
    ExpectBytes(ConsumeObstacleResource{Data::BuildingID::obstacle2x2}, 6, "1a000000");
    ExpectBytes(BattleStart{.opponent = Data::OpponentData{.id = 7}, .type = Data::BattleType::war}, 12,
                Compressed(Data::OpponentData{.id = 7}) + "02000000");
    ExpectBytes(BattleEnd{.surrender = true, .frame = 2}, 14, "01 02000000");
    ExpectBytes(OpenClan{.clanID = 5}, 15, "0000000000000000 0500000000000000");
    // NotAcceptingNewMembers is -1, hence the four ff bytes at the end.
    ExpectBytes(CreateClan{.name = "n",
                           .minTrophies = 1,
                           .minTownhallLevel = 2,
                           .pattern = 3,
                           .background = 4,
                           .patternColor = "a",
                           .backgroundColor = "b",
                           .joinType = Data::ClanJoinType::NotAcceptingNewMembers},
                20, "01000000 6e 01000000 02000000 03000000 04000000 01000000 61 01000000 62 ffffffff");
    ExpectBytes(JoinResponse{.requestID = 3, .accept = true}, 29, "0300000000000000 01");
    ExpectBytes(GetChats{.type = Data::ChatType::clan, .lastMessageID = 3}, 30, "02000000 0300000000000000");
    ExpectBytes(SendChat{.text = "t", .type = Data::ChatType::clan, .clanID = 8}, 31,
                "01000000 74 02000000 0800000000000000");
    ExpectBytes(Research{Data::ResearchType::spell, "zap"}, 40, "02000000 03000000 7a6170");
    ExpectBytes(Scout{.databaseID = 3}, 43, "0300000000000000 02000000");
    // The second id is left unset and goes out as -1 in eight bytes.
    ExpectBytes(PVEGloomfiendKilled{.gloomfiendID = 2}, 64, "0200000000000000 ffffffffffffffff");
    ExpectBytes(TutorialBattleFind{}, 71, "");

    // The list of ids is serialized text inside a string, so it is compared with the serializer's
    // output and not with literal bytes.
    Packet war = Encode(StartWar{{4, 5}});
    EXPECT_EQ(war.ReadInt(), 22);
    EXPECT_EQ(war.ReadString(), Data::Serialize(std::vector<int64_t>{4, 5}));
}

TEST(Messages, AnswersCarrySomeFieldsOnlyUnderACondition) {
    using namespace Answer;
    // With status 0 the answer ends there; with 1 the compressed record and one more number
    // follow.
    ExpectBytes(Auth{}, 1, "00000000");
    ExpectBytes(Auth{1, std::make_shared<Data::InitializationData>(), 3}, 1,
                "01000000" + Compressed(Data::InitializationData{}) + "03000000");
    ExpectBytes(Replace{.status = 0, .x = 3, .y = 4, .databaseID = 9}, 4,
                "00000000 03000000 04000000 0900000000000000");
    ExpectBytes(Collect{.databaseID = 9, .amount = 2}, 5, "0900000000000000 02000000");
    ExpectBytes(BattleFind{}, 11, "0000000000000000");
    // Matched but not allowed stops after the two flags. Once allowed, the trophies follow, 30 as
    // 1e and 20 as 14, and then the list of buildings, even if it is empty.
    ExpectBytes(BattleStart{.matched = true}, 12, "01 00");
    ExpectBytes(BattleStart{.matched = true, .allowed = true, .winTrophies = 30, .loseTrophies = 20}, 12,
                "01 01 1e000000 14000000" + Compressed(std::vector<Data::BattleStartBuildingData>{}));

    // Only a war id other than zero makes the list of members follow the clan.
    const Data::Clan atPeace, atWar{.war = {.id = 1}};
    ExpectBytes(OpenClan{}, 15, "00");
    ExpectBytes(OpenClan{std::make_shared<Data::Clan>(atPeace)}, 15, "01" + Compressed(atPeace));
    ExpectBytes(OpenClan{std::make_shared<Data::Clan>(atWar)}, 15,
                "01" + Compressed(atWar) + Compressed(std::vector<Data::ClanMember>{}));
    ExpectBytes(WarStarted{3}, 24, "03000000");
    ExpectBytes(WarReport{}, 27, "00");
    ExpectBytes(GetChats{.type = Data::ChatType::clan}, 30, Compressed(std::vector<Data::CharMessage>{}) + "02000000");
    ExpectBytes(KickMember{7, 1}, 37, "0700000000000000 01000000");
    ExpectBytes(PromoteMember{7, -1, "n"}, 41, "0700000000000000 ffffffff 01000000 6e");
    ExpectBytes(BuyShield{}, 44, "00000000");
    ExpectBytes(BuyResource{}, 50, "00000000 00000000");
}

// Neighbours of one type could be swapped without any error in decoding, so each gets a value of
// its own here.
TEST(Messages, FieldsOfOneTypeKeepTheirOrder) {
    ExpectBytes(Request::ConfirmCode{.device = "d", .email = "e", .code = "c"}, 33,
                "01000000 64 01000000 65 01000000 63");
    ExpectBytes(Request::EmailCode{.device = "d", .email = "e"}, 34, "01000000 64 01000000 65");
    ExpectBytes(Request::BuyGem{.password = "p", .product = "a", .offer = "b", .order = "c", .market = "d"}, 45,
                "06000000 01000000 70 01000000 61 01000000 62 01000000 63 01000000 64");
    ExpectBytes(Request::PVEEnemyKilled{.gold = 1, .power = 2, .wood = 3}, 58, "01000000 02000000 03000000");
    ExpectBytes(Request::AddResource{.gold = 1, .power = 2, .wood = 3, .gems = 4}, 59,
                "01000000 02000000 03000000 04000000");
    ExpectBytes(Request::PVEAttackStart{.opponent = Data::PVEOpponentData{}, .campaignNumber = 1}, 61,
                Compressed(Data::PVEOpponentData{}) + "05000000 01000000");

    ExpectBytes(Answer::BattleEnd{.stars = 1,
                                  .unitsDeployed = 2,
                                  .lootedGold = 3,
                                  .lootedPower = 4,
                                  .lootedWood = 5,
                                  .trophies = 6,
                                  .frame = 7},
                14, "01000000 02000000 03000000 04000000 05000000 06000000 07000000");
    // 300 is 0x012c, which gives 2c 01 00 00 with the lowest byte first.
    ExpectBytes(Answer::SendCode{.response = 1, .expiration = 300}, 32, "01000000 2c010000");
    ExpectBytes(Answer::BattleReport{1, std::make_shared<Data::BattleReport>(), std::make_shared<Data::Player>()}, 52,
                "01000000" + Compressed(Data::BattleReport{}) + Compressed(Data::Player{}));
    ExpectBytes(
        Answer::PVEDefenseBattleEnd{.unitsDeployed = 1, .lootedGold = 2, .lootedPower = 3, .lootedWood = 4, .frame = 5},
        57, "01000000 02000000 03000000 04000000 05000000");
    ExpectBytes(Answer::PVEAttackEnd{.unitsDeployed = 1, .frame = 2}, 63, "01000000 02000000");
}

TEST(Messages, AnUnknownNameOrAShortRecordIsRefused) {
    // The text is well formed, three letters long, but names no unit.
    Packet unknownUnit(Hex("03000000 7a6170"));
    EXPECT_THROW(Decode<Request::Train>(unknownUnit), PacketError);
    // The record claims 2147483647 bytes and only two follow.
    Packet shortRecord(Hex("01000000 ffffff7f 1f8b"));
    EXPECT_THROW(Decode<Answer::Sync>(shortRecord), PacketError);
}

} // namespace
} // namespace Velmor::Tarrowind
