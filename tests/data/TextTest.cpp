/*
 * Tests the helpers for text: Base64, email addresses, trimming, the repair of UTF-8, random codes
 * and MD5 digests.
 */
#include "data/Text.h"

#include <gmock/gmock.h>

namespace Velmor::Tarrowind::Data {
namespace {

TEST(Base64, DecodesWhateverIsValidAndReturnsTheRest) {
    EXPECT_EQ(EncodeString("Newbie"), "TmV3Ymll");
    for (const char* text : {"", "a", "ab", "abc", "سلام دنیا 🙂"})
        EXPECT_EQ(DecodeString(EncodeString(text)), text);
    for (const char* text : {"Player", "ab=c", "a===", "====", "ab!c"})
        EXPECT_EQ(DecodeString(text), text);
    // Four letters of the Base64 alphabet are valid input, so this plain word is decoded, and its
    // last byte, not being UTF-8, is replaced.
    EXPECT_EQ(DecodeString("Clan"), "\nV\uFFFD");
}

TEST(Email, OnlyABareAddressIsValid) {
    for (const char* address : {"ann@example.org", "  ann.lee+x@mail.example.org\t", "a@b", "\"a b\"@[127.0.0.1]"})
        EXPECT_TRUE(IsEmailValid(address)) << address;
    // Blanks around an address are accepted above, but a display name, a list or a line break with
    // a further header is not.
    for (const char* address : {"", "ann", "@b.org", "ann@", "ann@b.org.", "Ann <ann@b.org>", "a b@c.org", "a@b@c.org",
                                "a@b.org,c@d.org", "a@b.org\r\nBcc: c@d.org"})
        EXPECT_FALSE(IsEmailValid(address)) << address;
}

TEST(Text, CountsAndRepairsCharactersNotBytes) {
    // The emoji counts as two, as in UTF-16: 1 + 1 + 2.
    EXPECT_EQ(TextLength("aé🙂"), 4);
    EXPECT_EQ(Trim("\u00A0\t a b\u3000\u2003\n"), "a b");
    EXPECT_EQ(Trim(" \u0085"), "");
    // A sequence cut short becomes one replacement character, while in the forbidden ones each
    // byte gets its own.
    EXPECT_EQ(ToValidUtf8("\xE2\x82 \xC0\x80 \xED\xA0\x80"), "\uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD");
}

TEST(Text, CodesAndDigests) {
    EXPECT_THAT(RandomCode(6), testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(RandomCode(-3), "");
    EXPECT_EQ(EncrypteToMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace Velmor::Tarrowind::Data
