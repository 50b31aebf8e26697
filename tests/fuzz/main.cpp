/*
 * Runs one fuzz target, chosen by an environment variable, under libFuzzer. Initialisation sets
 * the target and starts capturing the log, each input is then run against it, and the custom
 * mutator turns numbers in documents into extreme ones.
 */
#include "fuzz/Extremes.h"
#include "fuzz/Targets.h"
#include "support/Dice.h"
#include "support/Log.h"
#include "support/SanitizerOptions.h"

#include <algorithm>
#include <iostream>

using namespace Testing;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {
void (*target)(Fuzz::Input);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    if (!name || !Fuzz::targets.contains(name)) {
        std::cerr << "FUZZ_TARGET must name a folder of tests/fuzz/cases.\n";
        std::exit(EXIT_FAILURE);
    }
    target = Fuzz::targets.at(name);
    Log::Capture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Cleared first, so that an error found afterwards belongs to this input.
    Log::Clear();
    target({data, size});
    if (const auto errors = Log::Errors(); !errors.empty())
        throw Fuzz::Finding("Logged error: " + errors.front());
    return 0;
}

/// Changed bytes seldom leave a document readable, so half of the time a value in it becomes an extreme number.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr std::string_view numerals = "-.0123456789";
    std::string text(Fuzz::AsText({data, size}));
    std::vector<size_t> numbers;
    // Starts at 1 because each match looks at the byte before it. In ="12" only the 1 is noted,
    // since the 2 follows a digit.
    for (size_t at = 1; at < size; ++at)
        if (numerals.find(text[at]) != text.npos && std::string_view("> \"(,").find(text[at - 1]) != text.npos)
            numbers.push_back(at);

    Dice dice(seed);
    // The dispatcher reads its input as choices, not as a document, so it keeps to the ordinary
    // mutations.
    if (numbers.empty() || target == Fuzz::Dispatcher || dice.OneIn(2))
        return LLVMFuzzerMutate(data, size, maxSize);
    const size_t start = dice.Pick(numbers);
    // If the number runs to the end of the text, the count becomes huge and replace stops at the
    // end.
    text.replace(start, text.find_first_not_of(numerals, start) - start, dice.Pick(Fuzz::extremes));
    // The text may have grown, so the copy is cut at maxSize, and the number of bytes copied is
    // the new size.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
