#pragma once

#include "data/DateTime.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A kind of unit, spell or hero, as the player's research entries name it.
struct ResearchSubject {
    explicit ResearchSubject(Data::UnitID id);
    explicit ResearchSubject(Data::SpellID id);
    explicit ResearchSubject(Data::HeroID id);

    bool Matches(const Data::Research& research) const;
    /// Null until it has first been researched.
    Data::Research* entry() const;
    int level() const;
    /// The end of its research, while that lies ahead.
    std::optional<Data::DateTime> runningUntil() const;

    Data::ResearchType type;
    std::string globalID;
};

} // namespace Velmor::Tarrowind
