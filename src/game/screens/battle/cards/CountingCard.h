#pragma once

#include "game/common/Prelude.h"

#include <deque>

namespace Velmor::Tarrowind {

/// An icon that holds the ids of some records of one kind, and shows how many.
class CountingCard : public Component {
public:
    int count() const { return static_cast<int>(_ids.size()); }

    void Add(int64_t id);
    /// Takes the id that was added first; -1 when there is none.
    int64_t Get();

    void Describe(Fields& fields) override;

protected:
    enum class Greys { never, whenEmpty, whenTaken };

    struct Manner {
        /// What stands before the count after an `Add`, and after a `Get`.
        std::string_view added;
        std::string_view taken;
        Greys greys;
    };

    explicit CountingCard(Manner manner) : _manner(manner) {}

    /// Also names the card after its kind.
    void ShowKind(std::string name, const Sprite* icon);

private:
    void ShowCount(std::string_view prefix);

    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<Text> _haveText;

    Manner _manner;
    std::deque<int64_t> _ids;
};

} // namespace Velmor::Tarrowind
