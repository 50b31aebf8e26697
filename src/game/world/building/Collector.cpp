/*
 * Runs the cycle of collecting from a producer. Each frame the button is shown or hidden by what
 * the record holds; a tap sends the request and plays its effects at once, but the stored amount
 * falls only when the answer comes to `Collected`. `CreateWidgets` has to come before a tap can
 * happen, and until then the refresh does nothing.
 */
#include "game/world/building/Collector.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/grid/IsoGrid.h"
#include "game/world/overlay/UI_Button.h"
#include "game/world/overlay/UI_CollectText.h"
#include "game/world/overlay/WorldOverlay.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Collector);

namespace {

struct Store {
    // Pointers to members, so that one set of code reads and writes the fields of whichever
    // resource the collector has.
    int32_t Data::Building::*amount;
    int32_t Data::Building::*capacity;
    int least;
};

const Store& StoreOf(ResourceKind resource) {
    using Record = Data::Building;
    static constexpr std::array stores{Store{&Record::goldStorage, &Record::goldCapacity, Data::minGoldCollect},
                                       Store{&Record::powerStorage, &Record::powerCapacity, Data::minPowerCollect},
                                       Store{&Record::woodStorage, &Record::woodCapacity, Data::minWoodCollect}};
    // The kind is the index, so the rows above must stay in the order of `ResourceKind`; a kind
    // beyond them makes `at` throw.
    return stores.at(static_cast<size_t>(resource));
}

} // namespace

int Collector::BurstFor(int currentStorage, int totalStorage) {
    const double percent = totalStorage > 0 ? 100.0 * currentStorage / totalStorage : 0;
    // For example, 30 of 1000 is 3 percent and gives 2 pieces, while 500 of 1000 gives 10. An
    // empty store, or one without capacity, still gives 1.
    return percent <= 0 ? 1 : percent <= 5 ? 2 : percent < 10 ? 4 : percent < 50 ? 7 : 10;
}

void Collector::Describe(Fields& fields) {
    fields.Add(FIELDS(_resource, _collectSound));
}

void Collector::OnDestroy() {
    Destroy(_collectButton);
    Destroy(_collectText);
}

// A reference into the record itself, so that `Collected` can write through it.
int& Collector::storage() const {
    return *building().data().*StoreOf(_resource).amount;
}

int Collector::capacity() const {
    return *building().data().*StoreOf(_resource).capacity;
}

void Collector::CreateWidgets() {
    if (_collectButton)
        return;
    _collectText = WorldOverlay::CreateCollectText();
    _collectButton = WorldOverlay::CreateCollectButton(_resource);
    _collectButton->button->onClick.Subscribe(this, &Collector::Collect);
}

void Collector::Refresh() {
    // During the cooldown the button stays as `Collect` left it, hidden, even if the answer has
    // already come.
    if (!_collectButton || _cooldown.running())
        return;
    const Player& player = *Player::instanse();
    const bool hasRoom = player.resources()[_resource] < player.capacity()[_resource];
    SetActive(_collectButton, storage() >= StoreOf(_resource).least && !_collecting && !building().isCons() && hasRoom);

    const Vec2 end = IsoGrid::GetEndPosition(building());
    _collectButton->PlaceAt(end);
    _collectText->PlaceAt(end);
}

void Collector::HideButton() {
    if (_collectButton)
        SetActive(_collectButton, false);
}

void Collector::Collect() {
    HideButton();
    _collecting = true;
    // The task does nothing when it ends; only its `running()` matters, to `Refresh`.
    _cooldown = After(cooldownSeconds, [] {});
    Send(Request::Collect{building().data()->databaseID});

    if (_collectSound)
        SoundManager::PlaySound(*_collectSound);
    building().look().setParticleBursts(BurstFor(storage(), capacity()));
    building().look().PlayCollectParticle();
    building().look().Pulse();
    // The record still holds the full amount here, as `Collected` has yet to subtract it.
    _collectText->collectText->SetText(std::to_string(storage()));
    _collectText->showCollectMoveUpwards();
}

void Collector::Collected(int amount) {
    _collecting = false;
    // Subtracted in 64 bits and then clamped, so taking 130 from 100 leaves 0 and no amount can
    // overflow.
    storage() = static_cast<int>(std::clamp<int64_t>(int64_t{storage()} - amount, 0, INT32_MAX));
}

} // namespace Velmor::Tarrowind
