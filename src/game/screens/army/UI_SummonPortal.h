#pragma once

#include "game/screens/army/ResearchSubject.h"

namespace Velmor::Tarrowind {

class Building;
class HeroStat;
class UI_Animator;

namespace Answer {
struct Research;
}

/// The hero portal's screen. It summons the hero, once, and upgrades her; both go on while it is closed.
class UI_SummonPortal final : public Component {
public:
    /// In the settings while a summon runs: its start, in seconds since the launch.
    static constexpr char taskStartTime_key[] = "TaskStartTime";

    static Ref<UI_SummonPortal> instanse() { return _instance; }
    /// The player's own. Null before it is built, and while another base has the stage.
    static Ref<Building> portal();

    bool isOpen() const { return _isOpen; }
    void SetStatus(bool status);
    void Close();

    void StartSummon();
    void upgradeHero();
    void InstantResearch();
    /// The gems that finish the running research at once.
    int UpgradeCost() const { return _upgradeCost; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    ResearchSubject subject() const { return ResearchSubject(_id); }
    std::shared_ptr<Data::Hero> heroRecord() const;

    void Initialize();
    void ShowOffer(const Data::ServerHero* current, const Data::ServerHero& next, bool withStats);
    void ResearchResponse(const Answer::Research& answer);
    void FollowResearch();
    void ResearchingComplete();

    void Resume();
    void ResumeSummon();
    void RunSummon(float startTime, bool shown);
    void FollowSummon();
    void CompleteTask();
    void SummonHero();

    static inline Ref<UI_SummonPortal> _instance;

    Data::HeroID _id = Data::HeroID::sylvia;
    /// The seconds that a summon takes.
    float _taskDuration = 10;

    Ref<UI_Animator> _elements;
    Ref<Object> _SummonButton;
    Ref<Button> _UpgradeButton;
    Ref<Object> _offerPanel;
    Ref<Object> _maxPanel;
    Ref<Object> _researchingPanel;
    Ref<Text> _titleText;
    Ref<Text> _upgradeTime;
    Ref<Text> _requiredTimeRemaining;
    Ref<Text> _levelText;
    Ref<Text> _resourceText;
    Ref<Image> _heroIcon;
    Ref<Image> _resourceIcon;
    Ref<HeroStat> _DamagePerSecond;
    Ref<HeroStat> _Hitpoints;
    Ref<HeroStat> _RegenerationTime;

    struct Summon {
        float startTime = 0;
        /// One that was resumed does not show at the portal.
        bool shown = false;
    };
    struct Research {
        Data::DateTime end;
        int totalSeconds = 0;
    };

    std::optional<Summon> _summon;
    std::optional<Research> _researching;
    int _upgradeCost = 0;
    bool _isOpen = false;
};

} // namespace Velmor::Tarrowind
