/*
 * Sets the wire format of the requests and answers about training, brewing, research and heroes.
 * Encode writes a message's id and calls Fields; Decode starts after the id and calls the same
 * Fields, so a changed order or type alters both directions. A request and its answer share one id
 * and differ by namespace.
 */
#pragma once

#include "data/ServerRecords.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind::Request {

struct Train {
    static constexpr auto id = RequestsID::TRAIN;
    Data::UnitID unit{};

    // Name looks the text up again in both directions, so a name that matches no member throws
    // PacketError on writing as well as on reading.
    void Fields(Wire& wire) { wire.Name(unit); }
};

struct Brew {
    static constexpr auto id = RequestsID::BREW;
    Data::SpellID spell{};

    void Fields(Wire& wire) { wire.Name(spell); }
};

struct SummonHero {
    static constexpr auto id = RequestsID::SUMMONHERO;
    Data::HeroID hero{};

    void Fields(Wire& wire) { wire.Name(hero); }
};

template <RequestsID Id>
struct ResearchOrder {
    static constexpr auto id = Id;
    Data::ResearchType type{};
    std::string globalID; ///< The name of a UnitID, SpellID or HeroID.

    void Fields(Wire& wire) { wire(type, globalID); }
};

using Research = ResearchOrder<RequestsID::RESEARCH>;
using InstantResearch = ResearchOrder<RequestsID::INSTANTRESEARCH>;
using CancelTrain = About<RequestsID::CANCELTRAIN>;
using CancelBrew = About<RequestsID::CANCELBREW>;
using HeroRegen = About<RequestsID::HEROREGEN>;
using InstantRegen = About<RequestsID::INSTANTREGEN>;
using HeroUpgrade = About<RequestsID::HEROUPGRADE>;
using InstantHeroUpgrade = Bare<RequestsID::INSTANTHEROUPGRADE>;

} // namespace Velmor::Tarrowind::Request

namespace Velmor::Tarrowind::Answer {

struct Train {
    static constexpr auto id = RequestsID::TRAIN;
    // Counting goes on after success, which is 1, so noCapacity is 3 and unitNotFound is 4.
    enum Refusal : int32_t { noResources = 2, noCapacity, unitNotFound };

    int32_t status = 0;

    void Fields(Wire& wire) { wire(status); }
};

struct Research {
    static constexpr auto id = RequestsID::RESEARCH;
    int32_t status = 0;
    std::shared_ptr<Data::Research> research;

    void Fields(Wire& wire) {
        wire(status);
        // The status must be moved first, since on reading this tests the value just received. A
        // refusal ends after its four bytes and leaves research null; success with a null research
        // throws std::invalid_argument on writing.
        if (status == success)
            wire(research);
    }
};

using CancelTrain = Status<RequestsID::CANCELTRAIN>;
using Brew = Status<RequestsID::BREW>;
using CancelBrew = Status<RequestsID::CANCELBREW>;
using SummonHero = Status<RequestsID::SUMMONHERO>;
using HeroRegen = Status<RequestsID::HEROREGEN>;
using InstantRegen = Status<RequestsID::INSTANTREGEN>;
using HeroUpgrade = Status<RequestsID::HEROUPGRADE>;
using InstantHeroUpgrade = Status<RequestsID::INSTANTHEROUPGRADE>;
using InstantResearch = Status<RequestsID::INSTANTRESEARCH>;

} // namespace Velmor::Tarrowind::Answer
