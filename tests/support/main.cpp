/*
 * Runs the tests with the log captured, and fails a test for each error still kept when it ends,
 * up to ten.
 */
#include "support/Log.h"
#include "support/SanitizerOptions.h"

#include <gmock/gmock.h>

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Testing::Log::Clear(); }

    void OnTestEnd(const testing::TestInfo&) override {
        constexpr size_t mostShown = 10;
        auto errors = Testing::Log::Errors();
        // Only ever cuts: the minimum stops resize from adding empty errors to a shorter list.
        errors.resize(std::min(errors.size(), mostShown));
        for (const std::string& error : errors)
            ADD_FAILURE() << "Logged error: " << error;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::Log::Capture();
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
