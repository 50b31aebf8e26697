/*
 * Offers the tree's falling animation as a named action, so that something else decides when it
 * plays; it starts nothing by itself.
 */
#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

class CutTree final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_treeFallAnim));
        fields.Action("PlayTreeFallAnim", [this] { _treeFallAnim->Play(); });
    }

    Ref<Timeline> _treeFallAnim;
};

REGISTER_COMPONENT(CutTree);

} // namespace
} // namespace Velmor::Tarrowind
