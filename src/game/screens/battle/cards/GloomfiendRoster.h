#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

#include <map>

namespace Velmor::Tarrowind {

class UI_GloomFiendUnit;

/// A row with an icon for each kind of gloomfiend, in the order in which they were first added.
class GloomfiendRoster final : public Component {
public:
    void Add(Data::GloomFiendID kind, int64_t id);
    /// Counts the kind's icon down.
    void Take(Data::GloomFiendID kind);
    void Clear();
    bool HasAnyLeft() const;

    void Describe(Fields& fields) override;

private:
    using IdComparer = std::less<Data::GloomFiendID>;

    Template _iconTemplate;
    std::map<Data::GloomFiendID, Ref<UI_GloomFiendUnit>, IdComparer> _icons;
};

} // namespace Velmor::Tarrowind
