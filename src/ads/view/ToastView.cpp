/*
 * Drives the platform's toasts as well as drawing them: each frame moves their clock on, then
 * shows the current one.
 */
#include "ads/view/ToastView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "platform/Host.h"
#include "platform/desktop/Toasts.h"

namespace Velmor::Tarrowind::Ads {
using Platform::Toasts;
namespace {

constexpr double fadeSeconds = 0.2;

} // namespace

REGISTER_COMPONENT(ToastView);

void ToastView::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_toast, _message));
}

void ToastView::LateUpdate() {
    Toasts& toasts = Platform::Host::Current().toasts();
    // Comes before `current` is read, so that a toast whose time has run out is not drawn for
    // another frame.
    toasts.Advance(Engine::Time::unscaledDelta());
    SetActive(_toast, toasts.current() != nullptr);
    if (!toasts.current())
        return;
    _message->SetText(*toasts.current());
    // The nearer end of the toast's time sets the alpha: 0.1 s after it appears, or before it
    // goes, gives 0.5.
    _toast->SetAlpha(static_cast<float>(std::min(toasts.age(), Toasts::shownSeconds - toasts.age()) / fadeSeconds));
}

} // namespace Velmor::Tarrowind::Ads
