#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Two banks of cloud that hide the change from one base to another.
class CloudCurtain final : public Component {
public:
    /// Draws them together. They part again by themselves after a while, as an answer may never come.
    void CloudsAnimIn();
    /// Parts them from fully closed, for a base that has just appeared.
    void CloudsAnimOut();
    /// Parts them from where they are.
    void Part();

    void Describe(Fields& fields) override;

private:
    void SetCover(float cover);

    Ref<Object> _left;
    Ref<Object> _right;
    Ref<FadeGroup> _caption;

    float _cover = 0;
    Task _motion;
};

} // namespace Velmor::Tarrowind
