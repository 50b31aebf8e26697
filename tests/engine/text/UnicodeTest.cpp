/*
 * Checks that lengths and cuts count UTF-16 units without splitting a surrogate pair, and that
 * malformed bytes and NUL become U+FFFD.
 */
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace Engine::Unicode {
namespace {

TEST(Unicode, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Utf16Length("aж😀"), 4u);
    EXPECT_EQ(Utf16Length("\xF0\x9F"), 2u);
    EXPECT_EQ(Utf16Prefix("aж😀z", 3), "aж");
}

TEST(Unicode, RepairsInvalidBytes) {
    EXPECT_EQ(Repair(std::string("a\xC0\x80\0ж", 6)), "a\uFFFD\uFFFD\uFFFDж");
}

} // namespace
} // namespace Engine::Unicode
