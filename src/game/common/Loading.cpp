/*
 * Shows the loading overlay and steps through its sprites while it is open. Open and Close are
 * static and act on the instance last created, so one must exist before either is called; isActive
 * also copes with none.
 */
#include "game/common/Loading.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/common/MessageBox.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Loading);

namespace {
Ref<Loading> current;
}

Ref<Loading> Loading::instance() {
    return current;
}

bool Loading::isActive() {
    return current && current->_active;
}

void Loading::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _image, _sprites, _speed));
}

void Loading::OnCreate() {
    current = this;
}

void Loading::Open() {
    // No answer will come to close it, and it would cover the one button that is left.
    if (MessageBox::isFinal())
        return;
    current->_index = 0;
    current->_active = true;
    current->object().BringToFront();
    current->_elements->SetActive(true);
}

void Loading::Close() {
    current->_active = false;
    current->_elements->SetActive(false);
}

void Loading::Update() {
    if (!_active || _sprites.empty())
        return;
    // `_speed` is the number of seconds each sprite stays, so a larger value is slower.
    if (_timer < _speed) {
        _timer += Time::delta();
        return;
    }
    _timer = 0;
    // Wraps around: with 4 sprites, index 3 is followed by 0. The empty check above keeps the
    // divisor from being zero.
    _index = (_index + 1) % _sprites.size();
    _image->SetSprite(_sprites[_index]);
}

} // namespace Velmor::Tarrowind
