#pragma once

#include "journeys/harness/Journey.h"

namespace Testing {

/// A journey that is played once in each language, to see that every text fits. Name it with `IN_EVERY_LANGUAGE`.
template <class Fixture>
class Tour : public Fixture, public testing::WithParamInterface<LanguageID> {
protected:
    static LanguageID language() { return GetParam(); }

    /// Lets a panel arrive, and then is `Look`; but the picture, which is slow, is only taken in English and Persian.
    void Show(const std::string& name) {
        this->game.RunFor(500ms);
        if (language() == LanguageID::english || language() == LanguageID::persian)
            this->Look(name + '-' + Data::NameOf(language()));
        else
            this->ExpectTextsToFit(name);
    }
};

} // namespace Testing

#define IN_EVERY_LANGUAGE(tour)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(In, tour, testing::ValuesIn(Data::valuesOf<LanguageID>),                                  \
                             [](const auto& test) { return Data::NameOf(test.param); })
