/*
 * Follows message boxes from opening to closing through the calls that their callback receives. A
 * press reports the layout and the button, and closing reports -1 for both. The tests record these
 * pairs in order, which shows what happened and that nothing was reported twice.
 */
#include "game/common/MessageBox.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "game/common/Loading.h"
#include "game/common/ServicesTest.h"

namespace Testing {
namespace {

using std::pair;
using testing::ElementsAre;
using testing::IsEmpty;

class MessageBoxTest : public ServicesTest {
protected:
    // The pair is noted before `then` runs, so a callback that closes its own box still leaves the
    // press ahead of the closing.
    MessageButtonCallback Recording(std::function<void()> then = [] {}) {
        return {owner.get(), [this, then](int layout, int button) {
                    calls.emplace_back(layout, button);
                    then();
                }};
    }
    void TapBackground() { game.TapAt({5, 5}); }

    Ref<Object> owner = Object::Create("Owner");
    std::vector<pair<int, int>> calls;
};

// The unknown layout 99 must not disturb the open box, and with false as the third argument a tap
// on the background does nothing. Cancel gives (3, 1), the first Close gives (-1, -1) and the
// second Close gives no call.
TEST_F(MessageBoxTest, APressLeavesItOpenAndClosingCallsOnce) {
    MessageBox::Open(MessageBox::question, 0.8f, false, Recording(), {"Sure?", "Surplus"}, {"Yes", "No"});
    MessageBox::Open(99, 0.8f, true, {});
    game.Tap("MessageBox/Cancel");
    TapBackground();
    EXPECT_EQ(game.Text("MessageBox/Message"), "Sure?");

    MessageBox::Close();
    MessageBox::Close();
    EXPECT_THAT(calls, ElementsAre(pair(3, 1), pair(-1, -1)));
}

// Here the box is closed or replaced while its callback is still running. The first box reports
// its press and then, from inside that call, its closing.
TEST_F(MessageBoxTest, ACallbackMayCloseOrReplaceItsOwnBox) {
    MessageBox::Open(MessageBox::notice, 0.8f, true, Recording(MessageBox::Close), {"One"}, {"OK"});
    game.Tap("MessageBox/Confirm");
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(pair(1, 0), pair(-1, -1)));

    MessageBox::Open(MessageBox::alert, 0.8f, true, Recording([] { MessageBox::Notice("Next"); }), {"Two"}, {"OK"});
    // With true as the third argument this tap closes the box, so only (-1, -1) is reported, and
    // the notice opened by that very call must survive it.
    TapBackground();
    EXPECT_EQ(game.Text("MessageBox/Message"), "Next");
    game.Tap("MessageBox/Confirm");
    EXPECT_FALSE(MessageBox::isActive());
    EXPECT_THAT(calls, ElementsAre(pair(-1, -1)));
}

TEST_F(MessageBoxTest, ABoxWhoseOwnerIsGoneJustCloses) {
    MessageBox::Open(MessageBox::question, 0.8f, false, Recording(), {"Kick?"}, {"Yes", "No"});
    // With the owner destroyed no call is made, and the press closes a box that would otherwise
    // stay open.
    owner->Destroy();
    game.Tap("MessageBox/Confirm");
    EXPECT_FALSE(MessageBox::isActive());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(MessageBoxTest, AnInputKeepsItsTextAndTheBoxCoversTheLoadingOverlay) {
    Loading::Open();
    const auto open = [] {
        MessageBox::Open(MessageBox::nameEntry, 0.8f, true, {}, {"Enter your new name."}, {"Save", "Cancel"}, {},
                         {"Name"});
    };
    open();
    game.Fill("MessageBox/Input", "Ann");
    MessageBox::Close();
    game.Screenshot("core/loading");
    // Nothing is typed the second time, so "Ann" can only have been kept from the first box.
    open();
    game.Screenshot("core/name-entry");

    EXPECT_EQ(MessageBox::GetInputValue(MessageBox::nameEntry, 0), "Ann");
    // A layout or an input that does not match gives an empty text.
    for (const auto& [layout, input] : {pair(4, 1), {4, -1}, {1, 0}, {-1, 0}, {9, 0}})
        EXPECT_EQ(MessageBox::GetInputValue(layout, input), "");
}

TEST_F(MessageBoxTest, TheSpeakerHasHerOwnVoiceAndATapAnywhereIsItsButton) {
    std::vector<std::string> sounds;
    Audio::current().played.Subscribe(owner.get(), [&](const Sound& sound) { sounds.push_back(sound.name); });
    tutorial().Hero = Sprite::Load("portraits/sylvia");
    // The voice depends on whether the portrait is the tutorial's Hero, which is therefore set
    // beforehand.
    for (const Sprite* portrait : {Sprite::Load("portraits/builder"), tutorial().Hero}) {
        // A press leaves the speaker's box open, so it is hidden before the next one. Hiding makes
        // no call, or `calls` would hold more than the two presses.
        MessageBox::HidePanel();
        MessageBox::Open(
            MessageBox::speaker, 0.5f, true, Recording(),
            {"The gloom is creeping closer. Build a blaster before the gloomfiends find us, and be quick!"}, {},
            {portrait});
        TapBackground();
    }
    game.Screenshot("core/speaker");
    Language::SetLanguage(LanguageID::persian);
    game.Screenshot("core/speaker-persian");
    Language::SetLanguage(LanguageID::english);

    EXPECT_THAT(calls, ElementsAre(pair(5, 0), pair(5, 0)));
    EXPECT_THAT(sounds, ElementsAre("BoyMumble", "Tap", "GirlMumble", "Tap"));
}

} // namespace
} // namespace Testing
