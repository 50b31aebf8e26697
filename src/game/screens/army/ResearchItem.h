#pragma once

#include "game/common/Price.h"
#include "game/screens/army/ResearchSubject.h"

namespace Velmor::Tarrowind {

/// An item of the research screen. It offers the next level, counts a running research down, or shows the maximum.
class ResearchItem : public Component {
public:
    virtual ResearchSubject subject() const = 0;
    void Initialize();

    void Describe(Fields& fields) override;

protected:
    struct Offer {
        Amounts price;
        int seconds = 0;

        template <class Row>
        static std::optional<Offer> Of(const std::shared_ptr<Row>& row) {
            return row ? std::optional(Offer{ResearchPriceOf(*row), row->researchTime}) : std::nullopt;
        }
    };

private:
    void Update() override;

    virtual std::string title() const = 0;
    virtual const Sprite* icon() const = 0;
    /// None beyond the highest level.
    virtual std::optional<Offer> OfferOf(int level) const = 0;
    /// By the command center's level, where training and brewing go by the factory's and the gloom lab's.
    virtual bool unlocked() const = 0;
    virtual void Info() = 0;

    void SetupItem(int level, const Offer& offer);
    void Clicked();

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _resourceIcon;
    Ref<Text> _titleText;
    Ref<Text> _resourceText;
    Ref<Text> _levelText;
    Ref<Text> _maxLevelText;
    Ref<Text> _reqTimeText;
    Ref<Text> _timeText;
    Ref<Object> _normalPanel;
    Ref<Object> _maxPanel;
    Ref<Object> _researchingPanel;

    /// Set while it shows a running research.
    std::optional<Data::DateTime> _endResearch;
};

} // namespace Velmor::Tarrowind
