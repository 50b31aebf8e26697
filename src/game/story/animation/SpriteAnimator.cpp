#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Runs through a list of sprites for ever. An empty entry leaves the one before it showing.
class SpriteAnimator final : public Component {
public:
    enum class Type { UIImage, SpriteRenderer };
    BOOST_DESCRIBE_NESTED_ENUM(Type, UIImage, SpriteRenderer)

private:
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_animate, _type, _delay, _sprites));
        fields.Optional(FIELDS(_image, _renderer));
        fields.Action("EditorUpdate", this, &SpriteAnimator::Update);
    }

    void OnCreate() override {
        if (!_sprites.empty())
            Show(_sprites.front());
    }

    void Update() override {
        if (!_animate || _sprites.empty())
            return;
        if (_timer < _delay) {
            _timer += Time::delta();
            return;
        }
        _timer = 0;
        _index = (_index + 1) % _sprites.size();
        Show(_sprites[_index]);
    }

    void Show(const Sprite* sprite) {
        if (sprite && _type == Type::UIImage && _image)
            _image->SetSprite(sprite);
        if (sprite && _type == Type::SpriteRenderer && _renderer)
            _renderer->sprite = sprite;
    }

    bool _animate = true;
    Type _type = Type::UIImage;
    /// Seconds between two sprites, to which each change adds a frame.
    float _delay = 0.01f;
    std::vector<const Sprite*> _sprites;
    Ref<Image> _image;
    Ref<SpriteRenderer> _renderer;

    float _timer = 0;
    size_t _index = 0;
};

REGISTER_COMPONENT(SpriteAnimator);

} // namespace
} // namespace Velmor::Tarrowind
