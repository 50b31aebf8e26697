#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The busy overlay, which covers everything and takes every tap. `Player` opens it until the first sync.
class Loading final : public Component {
public:
    static Ref<Loading> instance();
    static bool isActive();

    static void Open();
    static void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<Object> _elements;
    Ref<Image> _image;
    std::vector<const Sprite*> _sprites;
    /// Seconds for each sprite.
    float _speed = 0.01f;

    bool _active = false;
    float _timer = 0;
    size_t _index = 0;
};

} // namespace Velmor::Tarrowind
