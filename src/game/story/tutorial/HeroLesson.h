#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// A prowler attacks, the player summons the hero against it, and she asks for the player's name.
class HeroLesson final : public Lesson {
public:
    Routine StartHeroTutorial();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// What is said and asked for at each stop of the timeline, and after the last.
    Routine HeroTutorialFunc();
    void HeroTutorialBreak();
    void tutorialSummonPressed();
    Routine PopupDialogue();
    void Rename();
    void SummonHero() const;

    Data::HeroID _id = Data::HeroID::sylvia;
    Ref<Object> _heroTimeLine;
    Ref<Object> _PortalPanel;
    Ref<Object> _portalFinger;
    Ref<Object> _portalButton;
    Ref<Object> _boostButtons;
    Ref<Object> _upgradeBar;
    Ref<Object> _RenamePanel;
    Ref<InputField> _input;
    Ref<Text> _Error;

    std::string _name;
    Event<> _stopped;
    Event<> _named;
};

} // namespace Velmor::Tarrowind
