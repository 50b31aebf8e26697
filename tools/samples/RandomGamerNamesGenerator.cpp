/*
 * Makes up a name from word tables: Compose picks an opening, a word from its table and then an
 * ending. All chance comes in through the Draw function, so the same draws give the same name. The
 * tables and openings are built at first use and then kept.
 */
#include "samples/RandomGamerNamesGenerator.h"

#include "engine/core/Assets.h"
#include "platform/Application.h"

#include <fstream>
#include <random>

namespace Velmor::Tarrowind::Samples {
namespace {

using Table = std::vector<std::string>;

// Each line is one entry, blank lines included. A file that cannot be opened yields no lines and
// so fails like an empty one.
Table Read(const std::string& name) {
    Table entries;
    std::ifstream file(Platform::Application::AssetsFolder() / "samples/names" / (name + ".txt"));
    for (std::string line; std::getline(file, line);)
        entries.push_back(line);
    if (entries.empty())
        throw Engine::LoadError("The name table \"" + name + "\" is missing");
    return entries;
}

/// One of the equally likely ways in which a name goes on: with a word, with a number, or not at all.
struct Ending {
    // A separator comes in one of this many cases; 0 marks the ending that adds nothing. If words
    // is set, numberBelow is ignored. The number stays below its limit: 9999 gives 0 to 9998.
    int separatorOneIn = 0;
    const Table* words = nullptr;
    int numberBelow = 0;
};

struct Opening {
    const Table& words;
    std::vector<Ending> endings;
};

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings = [] {
        const auto& t = RandomGamerNamesGenerator::tables();
        const Ending nothing;
        // Two of these five endings are empty, so two in five real names stay bare. Listing the
        // opening twice below makes it two of the five openings.
        const Opening realName{t.realNames, {{4, nullptr, 9999}, {2, &t.prefixes}, {2, &t.suffixes}, nothing, nothing}};
        return std::vector<Opening>{
            realName,
            realName,
            {t.funnyNames, {{2, nullptr, 99999}, {2, &t.randomTypos}, nothing}},
            {t.randomTypos, {{3, nullptr, 9999}, nothing, {4, &t.prefixes}, {4, &t.suffixes}, nothing}},
            {t.prefixes, {{4, nullptr, 9999}, {4, &t.suffixes}, {4, &t.suffixes}}},
        };
    }();
    return openings;
}

} // namespace

const RandomGamerNamesGenerator::Tables& RandomGamerNamesGenerator::tables() {
    // If a table fails to load, the exception leaves this static unset and the next call tries
    // again.
    static const Tables tables{
        .prefixes = Read("prefixes"),
        .suffixes = Read("suffixes"),
        .funnyNames = Read("funnyNames"),
        .randomTypos = Read("randomTypos"),
        .realNames = Read("realNames"),
        .numbers = Read("numbers"),
        .specialChar = {"-", "_", "-", "_", "#", "+", "=", "*", " ", " ", " ", " "},
    };
    return tables;
}

std::string RandomGamerNamesGenerator::GenerateRandomGamerNames() {
    static std::random_device seeds;
    std::minstd_rand random(seeds());
    return Compose([&](int count) { return std::uniform_int_distribution(0, count - 1)(random); });
}

// The order of draws is opening, word, ending, separator chance, separator, then word or number.
// If each draw is 0 and the first real name is "Ann", the ending is {4, nullptr, 9999}, the
// separator "-" and the result "Ann-0".
std::string RandomGamerNamesGenerator::Compose(const Draw& draw) {
    const auto pick = [&](const auto& list) -> const auto& {
        return list.at(draw(static_cast<int>(list.size())));
    };
    const Opening& opening = pick(Openings());
    std::string name = pick(opening.words);
    const Ending& ending = pick(opening.endings);
    if (ending.separatorOneIn == 0)
        return name;
    if (draw(ending.separatorOneIn) == 0)
        name += pick(tables().specialChar);
    return name + (ending.words ? pick(*ending.words) : std::to_string(draw(ending.numberBelow)));
}

} // namespace Velmor::Tarrowind::Samples
