/*
 * Checks what the guard logs when guarded code throws: the message first, then the stack of the
 * place that threw. Each case runs through one helper, which clears the log, runs the failing
 * function under the guard and returns the single error logged. That text is then split into lines
 * and compared with the functions known to have thrown.
 */
#include "engine/core/Guard.h"

#include "support/Log.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

namespace Testing {

// Named functions that the log has to find on the stack, so they are neither local nor inlined.
[[gnu::noinline]] void ThrowFromDeepWithin() {
    throw std::runtime_error("The deep one failed");
}

[[gnu::noinline]] void ThrowAnotherOnTheWay() {
    throw std::logic_error("A passing failure");
}

namespace {

struct Culprit {};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

// Clears the log on both sides, so that an error belongs to this call alone and does not linger
// for later tests. Gives an empty string when nothing was logged, after the expectation has
// already failed.
std::string GuardedError(const std::function<void()>& failing) {
    Log::Clear();
    Engine::Guard(typeid(Culprit), failing);
    const auto errors = Log::Errors();
    EXPECT_EQ(errors.size(), 1u);
    Log::Clear();
    return errors.empty() ? "" : errors.front();
}

struct Throw {
    const char* name;
    std::function<void()> failing;

    // Found by GoogleTest through the argument's type; it prints the name where a failure would
    // otherwise show raw bytes.
    friend void PrintTo(const Throw& way, std::ostream* out) { *out << way.name; }
};

// Three ways for the same exception to reach the guard. In the last, the future carries it over
// from the thread that threw it, and get() throws it again in this one, so the stack at that point
// no longer holds the function looked for.
const Throw throws[] = {
    {"Directly", [] { ThrowFromDeepWithin(); }},
    {"RethrownAfterAnother",
     [] {
         try {
             ThrowFromDeepWithin();
         } catch (const std::exception&) {
             // A second exception comes and goes while the first is still being handled. The bare
             // throw below sends on the first, so a trace kept merely for the latest throw would
             // name the wrong function.
             try {
                 ThrowAnotherOnTheWay();
             } catch (const std::exception&) {
             }
             throw;
         }
     }},
    {"FromAnotherThread", [] { std::async(std::launch::async, ThrowFromDeepWithin).get(); }},
};

class GuardTraceTest : public testing::TestWithParam<Throw> {};

TEST_P(GuardTraceTest, LogsTheMessageAndTheStackItWasThrownFrom) {
    const auto lines = Lines(GuardedError(GetParam().failing));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "The deep one failed");
    // The innermost frame comes right after the message, with no frames of the throwing machinery
    // before it.
    EXPECT_THAT(lines[1], testing::StartsWith("    at Testing::ThrowFromDeepWithin() + 0x"));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("ThrowAnotherOnTheWay"))));
}

INSTANTIATE_TEST_SUITE_P(, GuardTraceTest, testing::ValuesIn(throws),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuardTest, TracesAThrowInsideALibraryAndSaysWhenAStackIsUnknown) {
    const std::vector<int> empty;
    // The throw happens inside the standard library, and the wording expected below is that of
    // libstdc++.
    const auto fromLibrary = Lines(GuardedError([&] { static_cast<void>(empty.at(1)); }));
    ASSERT_GE(fromLibrary.size(), 2u);
    EXPECT_THAT(fromLibrary.front(), testing::HasSubstr("__n (which is 1) >= this->size() (which is 0)"));
    EXPECT_THAT(fromLibrary, testing::Contains(testing::HasSubstr("::at(unsigned long) const")));

    // An error made without a throw has no stack, and one of the same type just thrown and freed lends it none.
    try {
        throw std::out_of_range("Ours");
    } catch (const std::exception&) {
    }
    // Here rethrow_exception is the first to raise this error, and that is no place where it was
    // made.
    const auto unthrown = std::make_exception_ptr(std::out_of_range("Made"));
    EXPECT_THAT(Lines(GuardedError([&] { std::rethrow_exception(unthrown); })),
                testing::ElementsAre("Made", "    stack trace unknown"));
}

} // namespace
} // namespace Testing
