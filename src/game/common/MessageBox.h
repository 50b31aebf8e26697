#pragma once

#include "game/common/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace Velmor::Tarrowind {

class MessageLayout;

/// Hears (layout, button) for each press of a message box, and (-1, -1) once as it closes. One that belongs to a
/// component is not called after that is gone: write `{this, &UI_Shop::MessageResponded}` or `{this, lambda}`.
class MessageButtonCallback {
public:
    using Function = std::function<void(int layoutIndex, int buttonIndex)>;

    MessageButtonCallback() = default;
    template <std::convertible_to<void (*)(int, int)> Captureless>
    MessageButtonCallback(Captureless function) : _function(function) {}
    MessageButtonCallback(const Tracked* owner, Function function)
        : _owner(owner->lifeline()), _function(std::move(function)) {}
    template <class Owner, class Base>
    MessageButtonCallback(Owner* owner, void (Base::*method)(int, int))
        : MessageButtonCallback(owner, std::bind_front(method, owner)) {}

private:
    friend class MessageBox;

    bool orphaned() const { return _owner && !*_owner; }

    std::optional<Lifeline> _owner;
    Function _function;
};

/// The one modal dialog. A press does not close it: the callback does.
class MessageBox final : public Component {
public:
    /// The layouts. Each has one text.
    enum : int {
        closed = -1,
        alert,     ///< One button.
        notice,    ///< One button.
        codeEntry, ///< An input and two buttons.
        question,  ///< Two buttons.
        nameEntry, ///< An input and two buttons.
        speaker,   ///< A portrait, and one button that covers the screen.
        deletion,  ///< Two buttons.
        disconnection = 8
    };

    static constexpr float usualDim = 0.8f;

    static Ref<MessageBox> instance();
    static bool isActive() { return activeLayout() != closed; }
    static int activeLayout();

    /// Replaces an open box, whose callback hears nothing of it. What a list leaves out stays as it was; `inputs`
    /// are placeholders.
    static void Open(int index, float backgroundAlpha, bool cabBeClosedByBackgroundClick,
                     MessageButtonCallback callback, const std::vector<std::string>& texts = {},
                     const std::vector<std::string>& buttons = {}, const std::vector<const Sprite*>& images = {},
                     const std::vector<std::string>& inputs = {});
    static void Close();
    /// Empty when there is no such input.
    static std::string GetInputValue(int layoutIndex, int inputIndex);

    /// A message that its button or the background closes. The button reads "OK", in Persian too, unless it is named.
    static void Notice(const std::string& message, const std::string& button = "");
    /// A question with "Yes" and "No", in Persian too unless they are named. Either closes it, and "Yes" then calls
    /// `onYes` if `owner` lives.
    static void Ask(const Tracked* owner, const std::string& message, std::function<void()> onYes,
                    std::vector<std::string> buttons = {});

    /// Opens a box that stays for the rest of the scene: from now on only the disconnection replaces it.
    static void OpenFinal(int index, float backgroundAlpha, const std::string& message, const std::string& button,
                          std::function<void()> onPress);
    static bool isFinal();
    /// Hides the box without closing it, and so without a call; the next `Open` shows it again.
    static void HidePanel();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void ButtonClicked(int layoutIndex, int buttonIndex);
    void BackgroundClicked();

    Ref<Object> _elements;
    Ref<Image> _backgroundImage;
    Ref<Button> _backgroundButton;
    std::vector<Ref<MessageLayout>> _layouts;
    Ref<AudioSource> _mumbleSource;
    const Sound* _boyMumble = nullptr;
    const Sound* _girlMumble = nullptr;
    const Sound* _tapAway = nullptr;

    MessageButtonCallback _buttonCallback;
    int _layout = closed;
    bool _cabBeClosedByBackgroundClick = true;
    bool _final = false;
};

} // namespace Velmor::Tarrowind
