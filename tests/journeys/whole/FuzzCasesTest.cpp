/*
 * Replays each file kept below tests/fuzz/cases as a test of its own, handing its bytes to the
 * fuzz target registered under the name of the file's folder.
 */
#include "fuzz/Targets.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

std::vector<std::string> Cases() {
    const auto folder = SourcePath("tests/fuzz/cases");
    std::vector<std::string> cases;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            cases.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(cases);
    return cases;
}

std::string NameOf(testing::TestParamInfo<std::string> info) {
    // GoogleTest accepts only letters, digits and underscores here, so a case `a/b-1` is named
    // `a_b_1`.
    std::ranges::replace_if(
        info.param, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return info.param;
}

using FuzzCase = testing::TestWithParam<std::string>;

TEST_P(FuzzCase, DoesNoHarm) {
    const std::filesystem::path file = GetParam();
    const std::string text = ReadFile(SourcePath("tests/fuzz/cases") / file);
    // A folder without a target makes `at` throw, which fails the test.
    Fuzz::targets.at(file.parent_path().string())(std::vector<uint8_t>(text.begin(), text.end()));
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzCase, testing::ValuesIn(Cases()), NameOf);

} // namespace
} // namespace Testing
