#include "support/Log.h"

#include <gmock/gmock.h>

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Testing::Log::Clear(); }

    void OnTestEnd(const testing::TestInfo&) override {
        constexpr size_t mostShown = 10;
        auto errors = Testing::Log::Errors();
        errors.resize(std::min(errors.size(), mostShown));
        for (const std::string& error : errors)
            ADD_FAILURE() << "Logged error: " << error;
    }
};

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// With the default quarantine a journey spends a third of its time faulting in fresh pages.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=12";
}

/// Fontconfig links its memory by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// Keeps the graphics driver loaded: once it is gone, all that its globals held would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::Log::Capture();
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
