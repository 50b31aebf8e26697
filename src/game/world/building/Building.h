#pragma once

#include "data/PlayerRecords.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/common/Amounts.h"
#include "game/common/SoundType.h"
#include "game/world/building/BuildingEvents.h"
#include "game/world/grid/Footprint.h"

namespace Velmor::Tarrowind {

class Builder;
class BuildingLook;
class CampaignGrid;
class CampPoints;
class Collector;
class Construction;
class Hero;
class IsoGrid;
class Relocation;
class TutorialCues;
class UI_Bar;
class Weapon;

/// The actor of one building, at home, on a campaign area or in a battle. `GetBuildingPrefab` makes them. Its object
/// stands on the bottom corner of its footprint.
class Building final : public Component {
public:
    static inline BuildingEvents events;
    /// The one being placed, and the selected one.
    static inline Ref<Building> buildInstanse;
    static inline Ref<Building> selectedInstanse;

    /// The record's cell in layout 1 (home) or 2 (war); 0 is the one that is in view.
    static Vec2i GetBuildingPosition(const Data::Building& record, int layout = 0);

    Data::BuildingID id{};
    /// 0 until a sync has listed it.
    int64_t databaseID = 0;
    /// Null at home.
    Ref<CampaignGrid> campaignGrid;
    /// It belongs to an opponent or to a replay.
    bool scout = false;
    bool isSelectable = true;
    /// When it was last changed here, ahead of the server.
    Time::Instant lastChange = Time::Now();

    /// While it is placed from the shop: its row in the server's table, and what confirming it cost.
    int serverIndex = 1;
    Amounts placeCost;

    /// Who lives in this cabin, or stands at this portal.
    Ref<Builder> currentBuilder;
    Ref<Hero> currentHero;
    /// A builder works on it.
    bool builderAssigned = false;
    /// Shows `UpgradeBar`.
    bool heroUpgrading = false;

    /// All three are destroyed with the building. The first two are kept over it while they show.
    Ref<UI_Bar> buildBar;
    Ref<UI_Bar> UpgradeBar;
    Ref<UI_Bar> healthBar;

    /// Never null; shared with the player record or the area.
    const std::shared_ptr<Data::Building>& data() const { return _data; }
    /// Offers a record. It is refused while the building is pending on the main screen, or if it would undo a level.
    void SetData(std::shared_ptr<Data::Building> record);
    int level() const { return _data->level; }
    bool isCons() const { return _data->isConstructing; }
    bool isBuilderCons() const { return _data->isConstructing && _data->buildTime > 0; }
    /// It has changed here since the last sync was asked for.
    bool pending() const;
    void MarkChanged() { lastChange = Time::Now(); }
    /// Lets the next record in, though the actor is younger than the request that it answers.
    void MarkSynced();

    IsoGrid& grid() const;
    const Footprint& footprint() const { return _footprint; }
    int currentX() const { return _footprint.x; }
    int currentY() const { return _footprint.y; }
    int columns() const { return _footprint.columns; }
    int rows() const { return _footprint.rows; }
    Vec2 position() const { return object().position; }
    /// The middle of its footprint.
    Vec2 center() const;
    /// What attackers aim at.
    Vec2 shootTarget() const;
    /// Where builders work, in the world.
    std::vector<Vec2> constructionPoints() const;

    /// Puts it on a cell of its grid, as the place to which a move returns. `notMovingIntended` hides its base area.
    void PlacedOnGrid(int x, int y, bool notMovingIntended);
    void SetPosition(int x, int y);
    /// Whether it may stand where it is.
    bool CanBePlaced() const;
    /// Makes it `buildInstanse` on this cell, on a green or red base, and lets the camera drag it.
    void BeginPlacing(int x, int y);
    /// The placing is cancelled: destroys it.
    void RemovedFromGrid();
    /// The placing is confirmed: it waits among the unidentified buildings for its record.
    void BuildForFirstTimeStarted();

    void Selected();
    void Deselected();
    void PlaySelectSound() const;

    /// Shows the level of its record; a wall also joins its neighbours.
    void CheckLevel();
    void CheckWall();
    /// Brings bars, buttons, timers and effects up to date. It runs in every frame by itself.
    void AdjustUI(bool checkLevel = false);
    /// Gives it the bars and the collect button that a building of one's own has, unless it has them.
    void CreateWidgets();
    void PlayConstructionCompleteParticle() const;

    /// Turns a defence.
    void LookAt(Vec2 target);
    /// Where its shot starts. It returns to rest a while after the last call.
    std::optional<Vec2> GetMuzzle();
    /// Empty where it has none.
    Template GetProjectile() const;
    Template GetFireParticle() const;
    void PlayFireSound() const;
    void PlayDamageParticle();
    static void PlayDestroySound();
    /// Plays the explosion and answers the rubble, which outlives the building: the caller destroys both.
    Ref<Object> LeaveRuin() const;

    /// A spot in this camp for a unit that leaves the spot `pos`.
    Vec2 getCampPoint(Vec2 pos);

    BuildingLook& look() const { return *_look; }
    Construction& construction() const { return *_construction; }
    Relocation& relocation() const { return *_relocation; }
    /// Null but for a mine, a power plant and a gloom mill.
    const Ref<Collector>& collector() const { return _collector; }

    void Describe(Fields& fields) override;

private:
    friend struct BuildingPrefab;

    void OnCreate() override;
    void Update() override { AdjustUI(); }
    void OnDestroy() override;

    void EndPlacing();
    /// A storage shows how full it is.
    void SetBlendState();
    /// Makes the effect of this folder that suits its width, if there is one.
    Ref<Object> PlayEffect(std::string_view folder) const;

    std::shared_ptr<Data::Building> _data = std::make_shared<Data::Building>();
    Footprint _footprint;
    std::optional<SoundType> _selectSound;

    Ref<BuildingLook> _look;
    Ref<Construction> _construction;
    Ref<Relocation> _relocation;
    Ref<Collector> _collector;
    Ref<Weapon> _weapon;
    Ref<CampPoints> _campPoints;
    Ref<TutorialCues> _tutorialCues;
};

} // namespace Velmor::Tarrowind
