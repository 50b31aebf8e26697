/*
 * Checks the life of objects and components, the loading of scenes and the filling of fields from
 * XML. Most tests build objects with a component that appends each callback to a shared list, step
 * the engine, and compare the list taken since the last look. Creating and enabling happen while
 * objects are built, starting and updating while a frame runs, so the point at which the list is
 * taken matters.
 */
#include "engine/SceneFixture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/Log.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes and outlives each test, which is why the fixture clears it before every
// one.
std::vector<std::string> calls;

// Empties the list as it reads it, so each expectation covers just the calls since the last one.
std::string TakeCalls() {
    return fmt::format("{}", fmt::join(std::exchange(calls, {}), " "));
}

struct Probe : Component {
    int number = 0;
    Color color;
    Ref<Probe> other;
    std::vector<Ref<Object>> _items;
    Event<> onPoke;
    std::function<void()> onUpdate, onDestroy;

    void Describe(Fields& fields) override {
        fields.Add(FIELDS(number, color, _items, onPoke));
        // May be left out of the XML, unlike the reference in Needy, whose absence is an error.
        fields.Optional(FIELDS(other));
        fields.Action("Ring", [this] { Note("ring"); });
    }

    // Asks for the object's name, so it needs a probe that is still alive.
    void Note(std::string_view call) { calls.push_back(fmt::format("{}.{}", object().name(), call)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy)
            onDestroy();
    }
    void Update() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
};
REGISTER_COMPONENT(Probe);

struct Needy : Component {
    Ref<Probe> _partner;
    void Describe(Fields& fields) override { fields.Add(FIELDS(_partner)); }
};
REGISTER_COMPONENT(Needy);

class SceneTest : public SceneFixture {
    void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, CallbacksFollowActivity) {
    const auto a = Make(R"(<Probe name="a"><Probe name="b" active="false"/><Probe name="c"/></Probe>)");
    // The inactive b gets no callbacks at all, not even its creation, until it is activated.
    EXPECT_EQ(TakeCalls(), "a.create a.enable c.create c.enable");
    game.Step();
    EXPECT_EQ(TakeCalls(), "a.start c.start a.update c.update");

    a->Find("b")->SetActive(true);
    a->Find("c")->Get<Probe>()->SetEnabled(false);
    game.Step();
    // The start of b comes ahead of all updates in the frame, even that of a, which stands before
    // it.
    EXPECT_EQ(TakeCalls(), "b.create b.enable c.disable b.start a.update b.update");

    a->SetActive(false);
    game.Step();
    a->SetActive(true);
    game.Step();
    // Start does not run a second time, and c keeps its own disabled state while its parent goes
    // off and on.
    EXPECT_EQ(TakeCalls(), "a.disable b.disable a.enable b.enable a.update b.update");
}

TEST_F(SceneTest, DestroyingDuringTheWalkIsSafeAndAFaultCostsOneError) {
    const auto root = Make(R"(<Object><Probe name="a"/><Probe name="b"/><Probe name="c"/></Object>)");
    const auto a = root->Find("a")->Get<Probe>();
    const auto b = root->Find("b")->Get<Probe>();
    game.Step();
    TakeCalls();

    a->onUpdate = [&] {
        Object& doomed = b->object();
        doomed.Destroy();
        // The second call must do nothing: b.destroy appears once below.
        doomed.Destroy();
        EXPECT_FALSE(b);
        // Made in the middle of the walk, d is created and enabled at once and started in this
        // frame, but gets no update before the next.
        Object::Create("d")->Add<Probe>();
        Destroy(a);
        // Throws, because b is gone. The fault ends this one update and is logged, and c still
        // gets its turn.
        b->Note("unreachable");
    };
    game.Step();
    EXPECT_EQ(TakeCalls(), "a.update b.disable b.destroy d.create d.enable a.disable a.destroy c.update d.start");
    EXPECT_EQ(Log::TakeErrors("destroyed Probe"), 1);
    // Destroying a component takes its object along, so of the three just c remains; d was made
    // outside this root.
    EXPECT_EQ(root->children().size(), 1u);
}

TEST_F(SceneTest, WhatIsHandedToADyingObjectEndsWithIt) {
    const auto parent = Make(R"(<Probe name="parent"/>)");
    const auto late = Make(R"(<Probe name="late"/>)");
    // Moves late under parent when parent's destruction has already begun. It must still end with
    // its new parent, and not be left hanging from a dead object.
    parent->Get<Probe>()->onDestroy = [&] { late->SetParent(parent); };
    TakeCalls();
    Destroy(parent);
    EXPECT_EQ(TakeCalls(), "parent.disable parent.destroy late.disable late.destroy");
    EXPECT_FALSE(late);
}

TEST_F(SceneTest, AParentThatHasGoneIsAMistakeAndNotTheTopOfTheScene) {
    Write("templates/Crate.xml", "<Object/>");
    const Ref<Object> gone = Object::Create("gone");
    const Ref<Object> child = Object::Create("child");
    Destroy(gone);
    const size_t tops = Scenes::root().children().size();

    // A null parent means the top of the scene. A reference to a destroyed object must not be
    // taken for that, so each of these calls throws and changes nothing.
    EXPECT_THROW(Object::Create("orphan", gone), DeadReference);
    EXPECT_THROW(Template::Load("Crate").Instantiate(gone), DeadReference);
    EXPECT_THROW(child->SetParent(gone), DeadReference);
    EXPECT_EQ(Scenes::root().children().size(), tops);
    EXPECT_TRUE(child && !child->parent());
}

TEST_F(SceneTest, WhatALeavingSceneMakesDoesNotReachTheNext) {
    Write("scenes/First.xml", "<Scene/>");
    // Runs while the old scene is being torn down, and its new object has to go with that scene.
    Make("<Probe/>")->Get<Probe>()->onDestroy = [] { Object::Create("debris"); };
    Scenes::Load("First");
    game.Step();
    EXPECT_FALSE(game.Shown("debris"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenTakesEffectAtTheEndOfAFrame) {
    // The old scene has one object that dies with it and one that is carried over. In the second,
    // x refers to y, which stands later in the file.
    Write("scenes/First.xml", R"(<Scene><Probe name="old"/><Object name="kept"/></Scene>)");
    Write("scenes/Second.xml", R"(<Scene><Probe name="x" other="y"/><Probe name="y"/></Scene>)");
    // Number 0 is the first name in the fixture's build order, "First".
    Scenes::Load(0);
    game.Step();
    game.Find("kept")->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Second");
    load->Hold();
    // However long it is held, the load gets no further than having been read.
    game.RunFor(1s);
    EXPECT_EQ(load->progress(), SceneLoad::progressWhenRead);
    TakeCalls();
    load->Release();
    EXPECT_EQ(Scenes::activeName(), "First");
    game.Step();
    // The old scene still gets its update in the frame of the switch. The new one is created at
    // the end of that frame and starts in the next.
    EXPECT_EQ(TakeCalls(), "old.update old.disable old.destroy x.create x.enable y.create y.enable");

    // A second release of a finished load must not load the scene again.
    load->Release();
    game.Step();
    EXPECT_EQ(TakeCalls(), "x.start y.start x.update y.update");
    EXPECT_TRUE(load->done() && game.Shown("kept"));
}

TEST_F(SceneTest, PartsStylesAndBindingsFillTheFields) {
    // A style may set a field that the component lacks, whereas on an element such a field is an
    // error. Seven takes its colour from Red.
    Write("styles/Test.xml", R"(<Styles><Style name="Red" color="#FF000080" unheardOf="1"/>
                                        <Style name="Seven" base="Red" number="7"/></Styles>)");
    // Attributes of the part are its parameters and their defaults. $label turns the name into
    // label-a, the empty extra leaves its object out, and the children given by the user go in at
    // the slot.
    Write("templates/parts/Crate.xml", R"(<Part label="none" lid="" extra="">
        <Object><Object name="label-$label" bind="$lid"/><Object name="extra" if="$extra"/><Slot/><Object name="last"/></Object>
    </Part>)");
    // The number written on inner wins over the 7 of its style. Its onPoke holds two actions: one
    // on the object named top, and one without a name, which goes to inner itself.
    const auto root = Make(R"(<Probe name="top" style="Seven" other="Crate/inner">
        <Crate name="Crate" label="a" lid="_items" bind="_items"><Probe name="inner" style="Seven" number="2" onPoke="top.Ring Ring"/></Crate>
    </Probe>)");

    const auto top = root->Get<Probe>();
    EXPECT_EQ(top->number, 7);
    EXPECT_EQ(top->color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(top->other->number, 2);
    // Both the crate and the label inside it are bound to the same list, which collects them in
    // the order of the file.
    EXPECT_THAT(top->_items, ElementsAre(root->Find("Crate"), root->Find("label-a")));
    EXPECT_THAT(root->Find("Crate")->Children(),
                ElementsAre(root->Find("label-a"), root->Find("inner"), root->Find("last")));

    TakeCalls();
    top->other->onPoke.Raise();
    EXPECT_EQ(TakeCalls(), "top.ring inner.ring");
}

TEST_F(SceneTest, AMistakeInAFileNamesItsLineAndLeavesNothingBehind) {
    for (const auto& [element, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<Nonsense/>", "<Nonsense> is no component"},
             {R"(<Probe numbr="1"/>)", "numbr: no component here has this field"},
             {R"(<Probe number="1x"/>)", "is not a number"},
             {R"(<Probe style="Missing"/>)", "no style"},
             {R"(<SpriteRenderer sprite="no/such"/>)", "no sprite"},
             {R"(<Object bind="_nowhere"/>)", "no component above"},
             {R"(<Object bind="other"/>)", "lacks the component"},
             {R"(<Probe onPoke="Explode"/>)", "no action"},
             {"<Needy/>", "nothing is bound to _partner"},
         }) {
        EXPECT_THAT([&] { Make("<Probe>\n" + element + "\n</Probe>"); },
                    testing::ThrowsMessage<LoadError>(testing::AllOf(HasSubstr(".xml:2"), HasSubstr(message))));
    }
    // The outer Probe is valid in each case, yet neither its object nor a create call may remain.
    EXPECT_TRUE(Scenes::root().children().empty());
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(SceneTest, HandlersMayChangeTheListWhileItIsRaised) {
    struct Listener : Tracked {
        std::string heard;
        void A() { heard += 'a'; }
        void B() { heard += 'b'; }
    } listener;

    Event<> event;
    event.Subscribe(&listener, &Listener::A);
    // Unsubscribing removes both entries of A, so the later one is skipped in the same raise. The
    // B added here waits for the next raise, which calls it once, although this handler then adds
    // another.
    event.Subscribe(&listener, [&] {
        event.Unsubscribe(&listener, &Listener::A);
        event.Subscribe(&listener, &Listener::B);
    });
    event.Subscribe(&listener, &Listener::A);
    {
        // Its subscription ends with it at the closing brace, so the failing handler is not
        // called.
        Tracked shortLived;
        event.Subscribe(&shortLived, [] { ADD_FAILURE(); });
    }
    event.Raise();
    EXPECT_EQ(listener.heard, "a");
    event.Raise();
    EXPECT_EQ(listener.heard, "ab");
}

} // namespace
} // namespace Testing
