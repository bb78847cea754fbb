/*
 * Pins which behaviours a frame calls, and in what order, while others are enabled, disabled,
 * added or destroyed, often from inside a running hook. Behaviours write to a journal that the
 * fixture points at its own log for the length of a test. Frame empties that log, runs one frame
 * and returns what was written. A table of cases compares the acting frame and the one after it,
 * and separate tests cover re-enabling, late waking and hooks found only in subclasses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"

// The frame calls Start, FixedUpdate, Update, LateUpdate and OnGUI only on the behaviours that
// have work; these pin that it still calls exactly the ones a walk over every behaviour would.
namespace {

// Null outside a test, in which case Note drops the text.
std::vector<std::string>* journal = nullptr;
void Note(std::string what) {
  if (journal) journal->push_back(std::move(what));
}

// Notes its Start and every Update; acts once, from its Start or its Update, when told to.
struct Hooked : Behaviour {
  std::string id;
  std::function<void()> actInStart, actInUpdate;
  void Start() override {
    Note(id + ":Start");
    // The exchange empties the member before the call, so the action runs once. The callable then
    // lives in a temporary, not in the behaviour, so it stays valid even when it destroys the
    // behaviour it was stored in.
    if (actInStart) std::exchange(actInStart, nullptr)();
  }
  void Update() override {
    Note(id);
    if (actInUpdate) std::exchange(actInUpdate, nullptr)();
  }
};

class FrameHooks : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    journal = &log;
  }
  void TearDown() override {
    TestWorld::TearDown();
    // Cleared only after the world is torn down, because hooks running until then may still write
    // to log, which dies with the fixture.
    journal = nullptr;
  }
  // The id is set after AddComponent returns, so hooks that run inside that call would still see
  // it empty. Start and Update come later, in a frame.
  Hooked* Make(const std::string& id, GameObject* on = nullptr) {
    if (!on) on = GameObject::Create(id);
    auto* h = on->AddComponent<Hooked>();
    h->id = id;
    return h;
  }
  // The journal of one frame.
  std::vector<std::string> Frame() {
    // Dropping older lines first lets a test compare the result with one frame's calls alone.
    log.clear();
    Frames(1);
    return log;
  }
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// Three behaviours in creation order: one made before the actor, the actor, one made after it.
struct Trio {
  Hooked *before, *actor, *after;
  // The case table is built outside the fixture, so this is its way to reach Make.
  std::function<Hooked*(const std::string&, GameObject*)> make;
};

struct PassCase {
  const char* name;
  bool inStart;  // the actor acts in its Start (frame 1), else in its Update (frame 2)
  std::function<void(Trio&)> prepare;  // from outside, just before the acting frame
  std::function<void(Trio&)> act;
  Lines acting;     // the journal of the acting frame
  Lines following;  // and of the frame after it
};

// Makes a failing case print its name.
std::ostream& operator<<(std::ostream& os, const PassCase& c) { return os << c.name; }

class DuringAPass : public FrameHooks, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DuringAPass, ChangesTakeEffectAsInAWalkOverEveryBehaviour) {
  const PassCase& c = GetParam();
  Trio t{};
  // Creation order B, X, A is also the expected call order, so B's turn is over and A's is still
  // to come when X acts.
  Build([&] {
    t.before = Make("B");
    t.actor = Make("X");
    t.after = Make("A");
  });
  t.make = [this](const std::string& id, GameObject* on) { return Make(id, on); };
  // An action in Start must be set before the first frame. Otherwise one frame is spent first, so
  // that the three Starts are over and the acting frame shows Updates alone.
  if (c.inStart)
    t.actor->actInStart = [&] { c.act(t); };
  else {
    Frames(1);
    t.actor->actInUpdate = [&] { c.act(t); };
  }
  // For a Start case no frame has run yet, so a behaviour disabled here has not started either. In
  // StartEnablesAnEarlierOne, B therefore misses the acting frame and gets both its Start and its
  // Update in the next.
  if (c.prepare) c.prepare(t);
  EXPECT_EQ(Frame(), c.acting);
  EXPECT_EQ(Frame(), c.following);
}

void Enable(Hooked* h) { h->SetEnabled(true); }
void Disable(Hooked* h) { h->SetEnabled(false); }

// The expected lines follow from position. A change to a later behaviour counts in the same pass:
// disabling A leaves B, X. A change to an earlier one shows in the next frame: enabling B gives X,
// A and then B, X, A. A behaviour added during the acting frame waits for the next, where N:Start
// comes ahead of the Updates and N runs last.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuringAPass,
    ::testing::Values(
        PassCase{"EnableAnEarlierOne", false, [](Trio& t) { Disable(t.before); },
                 [](Trio& t) { Enable(t.before); }, Lines{"X", "A"}, Lines{"B", "X", "A"}},
        PassCase{"EnableALaterOne", false, [](Trio& t) { Disable(t.after); },
                 [](Trio& t) { Enable(t.after); }, Lines{"B", "X", "A"}, Lines{"B", "X", "A"}},
        PassCase{"DisableAnEarlierOne", false, nullptr, [](Trio& t) { Disable(t.before); },
                 Lines{"B", "X", "A"}, Lines{"X", "A"}},
        PassCase{"DisableALaterOne", false, nullptr, [](Trio& t) { Disable(t.after); }, Lines{"B", "X"},
                 Lines{"B", "X"}},
        PassCase{"DisableAndEnableAnEarlierOne", false, nullptr,
                 [](Trio& t) {
                   // B has already run in this pass, so switching it off and on must not earn it a
                   // second call.
                   Disable(t.before);
                   Enable(t.before);
                 },
                 Lines{"B", "X", "A"}, Lines{"B", "X", "A"}},
        PassCase{"DisableAndEnableALaterOne", false, nullptr,
                 [](Trio& t) {
                   // A is still waiting for its turn and must get exactly one call, neither lost
                   // by the disable nor doubled by the enable.
                   Disable(t.after);
                   Enable(t.after);
                 },
                 Lines{"B", "X", "A"}, Lines{"B", "X", "A"}},
        PassCase{"DisableItself", false, nullptr, [](Trio& t) { Disable(t.actor); }, Lines{"B", "X", "A"},
                 Lines{"B", "A"}},
        PassCase{"DeactivateALaterOne", false, nullptr,
                 [](Trio& t) { t.after->gameObject()->SetActive(false); }, Lines{"B", "X"}, Lines{"B", "X"}},
        PassCase{"ActivateALaterOne", false, [](Trio& t) { t.after->gameObject()->SetActive(false); },
                 [](Trio& t) { t.after->gameObject()->SetActive(true); }, Lines{"B", "X", "A"},
                 Lines{"B", "X", "A"}},
        PassCase{"DestroyALaterOne", false, nullptr, [](Trio& t) { Object::Destroy(t.after->gameObject()); },
                 Lines{"B", "X"}, Lines{"B", "X"}},
        PassCase{"DestroyALaterOneAtOnce", false, nullptr,
                 [](Trio& t) { Object::DestroyImmediate(t.after->gameObject()); }, Lines{"B", "X"},
                 Lines{"B", "X"}},
        PassCase{"DestroyAnEarlierOneAtOnce", false, nullptr,
                 [](Trio& t) { Object::DestroyImmediate(t.before); }, Lines{"B", "X", "A"}, Lines{"X", "A"}},
        PassCase{"DestroyItselfAtOnce", false, nullptr,
                 [](Trio& t) { Object::DestroyImmediate(t.actor->gameObject()); }, Lines{"B", "X", "A"},
                 Lines{"B", "A"}},
        PassCase{"AddABehaviour", false, nullptr, [](Trio& t) { t.make("N", t.actor->gameObject()); },
                 Lines{"B", "X", "A"}, Lines{"N:Start", "B", "X", "A", "N"}},
        PassCase{"StartEnablesAnEarlierOne", true, [](Trio& t) { Disable(t.before); },
                 [](Trio& t) { Enable(t.before); }, Lines{"X:Start", "A:Start", "X", "A"},
                 Lines{"B:Start", "B", "X", "A"}},
        PassCase{"StartEnablesALaterOne", true, [](Trio& t) { Disable(t.after); },
                 [](Trio& t) { Enable(t.after); }, Lines{"B:Start", "X:Start", "A:Start", "B", "X", "A"},
                 Lines{"B", "X", "A"}},
        PassCase{"StartDisablesALaterOne", true, nullptr, [](Trio& t) { Disable(t.after); },
                 Lines{"B:Start", "X:Start", "B", "X"}, Lines{"B", "X"}},
        PassCase{"StartAddsABehaviour", true, nullptr, [](Trio& t) { t.make("N", nullptr); },
                 Lines{"B:Start", "X:Start", "A:Start", "B", "X", "A"},
                 Lines{"N:Start", "B", "X", "A", "N"}}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST_F(FrameHooks, CallsComeInCreationOrderWhateverTheOrderOfEnables) {
  Hooked *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  Build([&] {
    a = Make("a");
    b = Make("b");
    c = Make("c");
    d = Make("d");
  });
  Frames(1);
  // Two are stopped through the component and one through its object, then they come back as c, b,
  // a. The journal must still read a, b, c, d, so a list that appended on enable would fail.
  a->SetEnabled(false);
  c->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(), (Lines{"d"}));
  c->SetEnabled(true);
  b->gameObject()->SetActive(true);
  a->SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d"}));
}

TEST_F(FrameHooks, AComponentAddedToAnInactiveObjectRunsInCreationOrderOnceActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  // Its place is fixed when it is added, not when it wakes, so it later runs ahead of other.
  Hooked* early = Make("early", child);  // made first, woken last
  Hooked* other = Make("other");
  Frames(3);
  EXPECT_FALSE(early->awoken());
  EXPECT_EQ(Frame(), (Lines{"other"}));
  // Activating the parent wakes the child's component inside this call, while its Start waits for
  // the next frame.
  parent->SetActive(true);
  EXPECT_TRUE(early->awoken());
  EXPECT_FALSE(early->started());
  EXPECT_EQ(Frame(), (Lines{"early:Start", "early", "other"}));
  parent->SetActive(false);
  other->SetEnabled(false);
  EXPECT_EQ(Frame(), (Lines{}));
  // A second activation brings no second Start.
  parent->SetActive(true);
  other->SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"early", "other"}));
}

// A base that has none of the per-frame hooks, a subclass that adds LateUpdate, and one below
// that which adds nothing but inherits it.
struct Plain : Behaviour {
  std::string id;
};
struct Late : Plain {
  void LateUpdate() override { Note(id + ":Late"); }
};
struct LateToo : Late {};
struct Throws : Behaviour {
  int calls = 0;
  void FixedUpdate() override {
    // Counted before the throw, so calls that end in a fault are included.
    ++calls;
    throw std::runtime_error("no road");
  }
};

TEST_F(FrameHooks, AHookOverriddenOnlyInASubclassIsCalledOnItsInstancesAlone) {
  Plain* plain = nullptr;
  Late* late = nullptr;
  Throws* throws = nullptr;
  Build([&] {
    plain = GameObject::Create("p")->AddComponent<Plain>();
    late = GameObject::Create("l")->AddComponent<Late>();
    late->id = "l";
    throws = GameObject::Create("t")->AddComponent<Throws>();
  });
  EXPECT_EQ(Frame(), (Lines{"l:Late"}));
  // Made after the base's instance has shown it lacks LateUpdate.
  auto* lateToo = GameObject::Create("m")->AddComponent<LateToo>();
  lateToo->id = "m";
  EXPECT_EQ(Frame(), (Lines{"l:Late", "m:Late"}));
  late->SetEnabled(false);
  plain->SetEnabled(false);
  EXPECT_EQ(Frame(), (Lines{"m:Late"}));
  late->SetEnabled(true);
  plain->SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"l:Late", "m:Late"}));
  // A hook that ends in a fault is still the class's own hook and keeps being called.
  const int before = throws->calls;
  Frames(3, 0.02f);  // one fixed step a frame
  EXPECT_EQ(throws->calls, before + 3);
  EXPECT_TRUE(Logged("FixedUpdate of t: no road"));
}

}  // namespace
