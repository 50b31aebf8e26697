#pragma once

#include "data/SocialRecords.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Emblem;
class Stepper;

/// Founds a clan, or changes the one on show.
class ClanForm final : public Component {
public:
    /// Either way it starts from the clan whose profile was shown last, if there is one.
    void CreateOpen(bool edit);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void ShowTerms();
    void ShowSteppers();
    void UpdateCreateJoinType();
    void ChangeColor(Image& part, std::string& hex);
    void CreateConfirm();
    template <class Message>
    void Submit(const std::string& encodedName) const;

    Ref<InputField> _createName;
    Ref<Emblem> _emblem;
    Ref<Stepper> _joinType;
    Ref<Stepper> _minTrophies;
    Ref<Stepper> _minTownhallLevel;
    Ref<Stepper> _pattern;
    Ref<Text> _createJoinText;
    Ref<Text> _createTrophiesText;
    Ref<Text> _createHallText;
    Ref<Text> _createPatternText;
    Ref<Object> _createCostPanel;
    Ref<Text> _createCostText;
    Ref<Button> _createConfirm;

    bool _editingProfile = false;
    /// Holds what no stepper or input does: the colours and the background.
    Data::Clan _clanToSave;
    /// The stored name as the input shows it, to tell whether the player changed it.
    std::string _shownName;
};

} // namespace Velmor::Tarrowind
