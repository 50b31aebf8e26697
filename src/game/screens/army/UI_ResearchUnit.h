/*
 * Ties a research item to one unit, whose id decides the subject and the overridden answers.
 */
#pragma once

#include "game/screens/army/ResearchItem.h"

namespace Velmor::Tarrowind {

class UI_ResearchUnit final : public ResearchItem {
public:
    // Must be set before Initialize, which reads it through subject.
    Data::UnitID id{};

    ResearchSubject subject() const override { return ResearchSubject(id); }

private:
    std::string title() const override;
    const Sprite* icon() const override;
    std::optional<Offer> OfferOf(int level) const override;
    bool unlocked() const override;
    void Info() override;
};

} // namespace Velmor::Tarrowind
