/*
 * Tests how records are turned into XML and gzip and back. Documents from fixtures are decoded,
 * encoded and compared by outline, which ignores layout; other tests fix the exact text, the
 * defaults and the input that must be refused. The last ones cover compression with its size
 * limit, the asynchronous forms and the copying of streams.
 */
#include "data/AsyncCodec.h"
#include "data/RootRecords.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <sstream>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind::Data;
using testing::HasSubstr;
using testing::Not;

/// Every element with its text, one to a line: what is left when white space and the manner of escaping are not.
void Outline(pugi::xml_node element, std::string& lines) {
    // Gives lines such as "/Player/id=5". Attributes are not part of them, so a difference there
    // goes unnoticed.
    lines += element.path() + '=' + element.child_value() + '\n';
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            Outline(child, lines);
}

std::string Outline(const std::string& xml) {
    pugi::xml_document document;
    // White space is kept only where it is the whole content of an element. Indentation between
    // elements disappears, but a text of one blank still counts.
    EXPECT_TRUE(document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
    std::string lines;
    Outline(document.document_element(), lines);
    return lines;
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

TEST(XmlCodec, DocumentsOfAnotherSerializerSurviveDecodingAndEncoding) {
    int documents = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/fixtures/records"))) {
        const std::string xml = ReadFile(file), expected = Outline(xml);
        // The outline starts with the root's own line: in "/Player=" the sign is at 7, so six
        // characters from 1 on give "Player".
        const std::string root = expected.substr(1, expected.find('=') - 1);
        // A root that the table lacks makes at() throw, so a new kind of fixture fails until it
        // has an entry there.
        EXPECT_EQ(Outline(recoders.at(root)(xml)), expected) << file;
        ++documents;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(documents, 0);
}

TEST(XmlCodec, WritesEmptyListsAndLeavesOutWhatIsAbsent) {
    // The lists without entries appear as empty elements, and the declaration names utf-16
    // although the text is a plain std::string.
    EXPECT_EQ(Serialize(BattleFrame{.frame = 7, .units = {{.id = 12, .x = 3, .y = -4}}}),
              R"(<?xml version="1.0" encoding="utf-16"?>
<BattleFrame xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <frame>7</frame>
  <units>
    <BattleFrameUnit>
      <id>12</id>
      <x>3</x>
      <y>-4</y>
    </BattleFrameUnit>
  </units>
  <spells />
  <heroes />
  <opHeroes />
</BattleFrame>)");
    // A list that is absent is left out altogether, unlike an empty one. The two lines on versions
    // below check the same difference when reading.
    EXPECT_THAT(Serialize(OpponentData{}), Not(HasSubstr("<buildings")));
    EXPECT_THAT(Serialize(Player{}), HasSubstr("<shield>0001-01-01T00:00:00</shield>"));
    EXPECT_FALSE(Desrialize<InitializationData>("<InitializationData/>").versions);
    EXPECT_TRUE(Desrialize<InitializationData>("<InitializationData><versions/></InitializationData>").versions);
}

TEST(XmlCodec, ReadsFieldsInAnyOrderSkipsStrangersAndKeepsDefaults) {
    // The second units element adds to the first, which makes two units, and the stranger between
    // them is skipped. The id inside novelty must not reach the player, whose id stays 5. The
    // email is pieced together from "a", "&" and "<c>", without the comment.
    const auto player = Desrialize<Player>(R"(<Player>
        <units><Unit><level> +3 </level><id>tiny</id></Unit><Stranger/></units>
        <novelty><id>9</id></novelty>
        <email>a<!-- b -->&amp;<![CDATA[<c>]]></email>
        <id>5</id>
        <units><Unit/></units>
    </Player>)");
    EXPECT_EQ(player.id, 5);
    EXPECT_EQ(player.name, "Player");
    EXPECT_EQ(player.email, "a&<c>");
    ASSERT_EQ(player.units.size(), 2);
    EXPECT_EQ(player.units[0]->id, UnitID::tiny);
    EXPECT_EQ(player.units[0]->level, 3);
}

TEST(XmlCodec, ReadsANumberWholeHoweverLongOrCut) {
    // The pieces have to be joined before the number is read, or the cut ones would give 1234.
    for (const std::string digits : {"12345678", "1234<!-- -->5678", "1234<?x?>5678", "<![CDATA[12345678]]>"})
        EXPECT_EQ(Desrialize<Player>("<Player><gems>" + digits + "</gems></Player>").gems, 12345678) << digits;
}

TEST(XmlCodec, SpecialNumbersAndTextsComeBackAsTheyWere) {
    const float infinity = std::numeric_limits<float>::infinity();
    const Building building{
        .damage = infinity, .speed = -infinity, .radius = NAN, .blindRange = -0.f, .splashRange = 1e-7f};
    for (const char* text : {">INF<", ">-INF<", ">NaN<", ">-0<", ">1E-07<"})
        EXPECT_THAT(Serialize(building), HasSubstr(text));
    // Compared as text, because NaN is not equal to itself.
    EXPECT_EQ(Serialize(CloneClass(building)), Serialize(building));

    // Each text is easily lost: a lone blank passes for indentation, a bare carriage return is
    // read back as a line feed, and "&lt;" must not be unescaped once too often.
    for (const char* text : {" ", " a ", "a\r\nb\t", "]]>&lt;"})
        EXPECT_EQ(CloneClass(Player{.email = text}).email, text);
}

TEST(XmlCodec, RefusesWhatIsNoSuchRecord) {
    // Besides broken or foreign documents there are values just out of range: 2147483648 is one
    // more than an int32_t holds, and February 2026 has no 30th. The last one nests 200,000
    // elements, which must end in an exception and not in an exhausted stack.
    const std::string documents[] = {
        "",
        "<Player><id>1</id>",
        "<Clan/>",
        "<Player/><Player/>",
        "<!DOCTYPE Player [<!ENTITY a 'b'>]><Player/>",
        "<Player><id>1x</id></Player>",
        "<Player><id/></Player>",
        "<Player><gems>2147483648</gems></Player>",
        "<Player><banned>yes</banned></Player>",
        "<Player><shield>2026-02-30T00:00:00</shield></Player>",
        "<Player><units><Unit><id>dragon</id></Unit></units></Player>",
        "<Player>" + Repeat("<name>", 200'000) + Repeat("</name>", 200'000) + "</Player>",
    };
    // The message shows only 80 characters, as the nested document has over two million.
    for (const std::string& xml : documents)
        EXPECT_THROW(Desrialize<Player>(xml), CodecError) << xml.substr(0, 80);
    EXPECT_ANY_THROW(Serialize(Research{})) << "its type has no name";
}

TEST(Gzip, ReadsTheStreamOfAnotherCompressorAndRefusesEveryDamage) {
    const Bytes hello{0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xCB, 0x48, 0xCD,
                      0xC9, 0xC9, 0x07, 0x00, 0x86, 0xA6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(Decompress(hello), "hello");
    // Compares the very bytes, so nothing that varies between runs, such as a time stamp, may
    // enter the header.
    EXPECT_EQ(Compress("hello"), hello);

    // Even a stream that lacks only its last byte is refused.
    for (size_t length = 0; length < hello.size(); ++length)
        EXPECT_THROW(Decompress(std::span(hello).first(length)), CodecError) << length;
    // One bit is flipped in the header, in the compressed data, and in the checksum and the
    // length, which are the last eight of the 25 bytes.
    for (const size_t damaged : {0, 12, 17, 21}) {
        Bytes bytes = hello;
        bytes[damaged] ^= 1;
        EXPECT_THROW(Decompress(bytes), CodecError) << damaged;
    }
    // A byte that is not UTF-8 comes back as the replacement character, so only valid text
    // survives the round trip unchanged.
    EXPECT_EQ(Decompress(Compress("سلام \xFF")), "سلام \uFFFD");
}

TEST(Gzip, StopsInflatingAtTheLimit) {
    std::string text(maxInflatedSize, 'a');
    EXPECT_EQ(Decompress(Compress(text)).size(), text.size());
    // One character more than the limit, which itself is still allowed above.
    EXPECT_THROW(Decompress(Compress(text += 'a')), CodecError);
}

TEST(AsyncCodec, HandsOverResultsAndFailures) {
    const Bytes bytes = CompressAsync(SerializeAsync(OpponentData{.id = 971}).get()).get();
    EXPECT_EQ(DesrializeAsync<OpponentData>(DecompressAsync(bytes).get()).get().id, 971);

    // The call stands outside the check: it must not throw by itself, and the failure arrives with
    // get().
    auto failing = DecompressAsync({1, 2, 3});
    EXPECT_THROW(failing.get(), CodecError);
}

TEST(CopyTo, CopiesTheLastPartOfAChunkToo) {
    // 9000 bytes do not divide evenly into the usual chunks: with 4096 at a time, 808 would be
    // left for the last read.
    std::istringstream source(Repeat("abc", 3000));
    std::ostringstream target;
    CopyTo(source, target);
    EXPECT_EQ(target.str(), source.str());
}

} // namespace
} // namespace Testing
