#pragma once

#include "data/PlayerRecords.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// What the entries of the training queue and of the brewing queue share. `Order` is `Data::Unit` or `Data::Spell`.
template <class Order>
class QueueEntry : public Component {
public:
    using Record = Order;
    using Kind = decltype(Record::id);

    Kind id{};
    /// Its place in the queue, from the first sync or removal after it was made.
    int index = -1;

    int64_t databaseID() const { return _record ? _record->databaseID : 0; }
    /// It was made at a tap, and no sync has brought its record yet.
    bool pending() const { return databaseID() <= 0; }

    /// Its own record among those of a sync, or null.
    Record* FindIn(const Data::List<Record>& records) const {
        const auto found = std::ranges::find(records.rbegin(), records.rend(), databaseID(), &Record::databaseID);
        return pending() || found == records.rend() ? nullptr : found->get();
    }

    void Describe(Fields& fields) override { fields.Add(FIELDS(_bar, _icon)); }

protected:
    void Show(Kind kind, std::shared_ptr<Record> record, const Sprite* icon) {
        id = kind;
        _record = std::move(record);
        _bar->SetFill(0);
        if (icon)
            _icon->SetSprite(icon);
    }

    /// Fills the bar, and answers whether the work is done.
    bool ShowProgress(float done, int needed) {
        _bar->SetFill(needed < 1 ? 1 : done / static_cast<float>(needed));
        return needed < 1 || done >= static_cast<float>(needed);
    }

    /// Of the sync that brought it: later syncs do not correct its progress.
    std::shared_ptr<Record> _record;

private:
    static constexpr float popInScale = 0.5f;
    static constexpr float popInSeconds = 0.2f;

    void OnCreate() override {
        object().scale = Vec2(popInScale);
        tweens().Scale(object(), 1, popInSeconds).SetEase(Ease::OutBack);
    }

    Ref<Image> _bar;
    Ref<Image> _icon;
};

} // namespace Velmor::Tarrowind
