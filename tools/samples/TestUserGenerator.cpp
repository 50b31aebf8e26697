/*
 * Logs thirty generated names at the start, one a line, and offers random strings.
 */
#include "samples/TestUserGenerator.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "samples/RandomGamerNamesGenerator.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Samples {
namespace {

constexpr int batch = 30;
// The digits stand at both ends, so each fills 2 of the 46 places and each letter 1.
constexpr std::string_view chars = "0123456789abcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

REGISTER_COMPONENT(TestUserGenerator);

// A length of 0 or less gives an empty string.
std::string TestUserGenerator::GenerateRandomString(int length) {
    std::string text;
    while (std::ssize(text) < length)
        text += Engine::Random::Pick(chars);
    return text;
}

void TestUserGenerator::Start() {
    for (int i = 0; i < batch; ++i)
        spdlog::info("{}", RandomGamerNamesGenerator::GenerateRandomGamerNames());
}

} // namespace Velmor::Tarrowind::Samples
