/*
 * Sends the object along a path of one point and sets the animator's MoveComplete parameter on
 * arrival. The target position is read as the walk begins.
 */
#include "samples/TestFeatures.h"

#include "engine/animation/Animator.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Samples {

REGISTER_COMPONENT(TestFeatures);

void TestFeatures::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(endPoint, speed));
}

void TestFeatures::MoveVillager() {
    tweens().Path(object(), {endPoint->worldPosition()}, speed).OnComplete([this] {
        object().Get<Engine::Animator>()->SetParameter("MoveComplete", true);
    });
}

} // namespace Velmor::Tarrowind::Samples
