/*
 * Drives small probe components through whole frames and checks when their hooks run, when
 * destroyed objects go, what lookups find, and how events call listeners. Each probe writes
 * "id:hook" entries into a journal owned by the fixture, and tests compare it with exact lists, so
 * both order and repetition count. Objects made inside Build wake only once its callback has
 * ended. The static journal pointer is set after the base set-up and cleared after the base
 * tear-down, so a hook run by that tear-down still has a vector to write to.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/Prefab.h"

namespace {

// Records every hook into a shared journal.
class Probe : public Behaviour {
public:
  static inline std::vector<std::string>* journal = nullptr;
  // Shared by all probes and not reset by SetUp, so compare it with a value read earlier. Unlike
  // updates, it can still be read after a probe is freed.
  static inline int allUpdates = 0;
  std::string id;
  int updates = 0, fixedUpdates = 0;
  void Note(const std::string& what) {
    if (journal) journal->push_back(id + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    ++allUpdates;
    // Only the first update is journalled, which keeps expected lists the same however many frames
    // run. Setting updates back to 0 arms the entry again.
    if (updates == 1) Note("Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Boom() { throw std::runtime_error("boom"); }
  const MethodTable& Methods() const override {
    // Built once, on the first call. These names are what SendMessage and Event::AddCall can
    // reach; other methods, such as Note, can't be called by name.
    static const MethodTable t = MethodTable().Add("Ping", &Probe::Ping).Add("Boom", &Probe::Boom);
    return t;
  }
};

class LifecycleTest : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Probe::journal = &journal;
  }
  void TearDown() override {
    TestWorld::TearDown();
    Probe::journal = nullptr;
  }
  // Call this inside Build or a prefab's callback, where waking is put off. The id is assigned
  // after AddComponent, so an Awake run within AddComponent would be journalled without it. The
  // active flag is set before the probe is added, so an inactive one isn't woken by Build.
  Probe* Make(const std::string& id, Transform* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(id, parent);
    go->SetActive(active);
    auto* p = go->AddComponent<Probe>();
    p->id = id;
    return p;
  }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, BuildWakesEveryComponentAtItsEndThenStartsBeforeFirstUpdate) {
  Build([&] {
    Make("a");
    Make("b");
    EXPECT_TRUE(journal.empty());
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  journal.clear();
  Frames(1);
  // Start runs as a pass over both probes before either one updates, not as a:Start, a:Update,
  // b:Start.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsWokenAtItsFirstActivation) {
  Probe* p = nullptr;
  Build([&] { p = Make("late", nullptr, false); });
  Frames(2);
  EXPECT_TRUE(journal.empty());
  p->gameObject()->SetActive(true);
  // Both hooks run inside SetActive, with no frame in between.
  EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "late:Update");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
  Probe *parent = nullptr, *child = nullptr;
  Build([&] {
    parent = Make("p");
    child = Make("c", parent->transform());
  });
  Frames(1);
  journal.clear();
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "c:OnDisable"}));
  // activeSelf is the child's own flag and stays true; activeInHierarchy also depends on its
  // ancestors. This is why switching the parent back on revives the child with no call on it.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  const int before = child->updates;
  Frames(3);
  EXPECT_EQ(child->updates, before);
  journal.clear();
  parent->gameObject()->SetActive(true);
  // Awake isn't repeated: it belongs to the first activation only.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnEnable", "c:OnEnable"}));
  parent->gameObject()->SetActive(true);  // same state: nothing
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButItsMethodsStillWork) {
  Probe* p = nullptr;
  Build([&] { p = Make("x"); });
  Frames(1);
  p->SetEnabled(false);
  const int before = p->updates;
  Frames(2);
  EXPECT_EQ(p->updates, before);
  p->SendMessage("Ping");
  EXPECT_EQ(journal.back(), "x:Ping");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndStopsCallbacksAtOnce) {
  Probe* p = nullptr;
  Build([&] { p = Make("d"); });
  Frames(1);
  Ref<Probe> ref(p);
  Ref<GameObject> obj(p->gameObject());
  Object::Destroy(p->gameObject());
  EXPECT_TRUE(ref);  // alive until the sweep
  EXPECT_TRUE(p->IsDestroying());
  const int before = Probe::allUpdates;
  // Cleared after the Destroy call, so the two entries expected below must come from the frame and
  // not from the request.
  journal.clear();
  Frames(1);
  EXPECT_EQ(Probe::allUpdates, before);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj);
  EXPECT_EQ(journal, (std::vector<std::string>{"d:OnDisable", "d:OnDestroy"}));
  // An emptied Ref throws on access instead of reaching freed memory.
  EXPECT_THROW(ref->Ping(), MissingReferenceError);
}

TEST_F(LifecycleTest, NoUpdateAfterDestroyRequestedEarlierInTheFrame) {
  struct Killer : Behaviour {
    Probe* victim = nullptr;
    void Update() override { Object::Destroy(victim->gameObject()); }
  };
  Probe* victim = nullptr;
  Build([&] {
    // Created before the victim because updates run in creation order. The other way round, the
    // victim would update once before the request.
    auto* k = GameObject::Create("k")->AddComponent<Killer>();
    victim = Make("v");
    k->victim = victim;
  });
  Frames(1);  // Start pass, then Killer's Update runs first and requests the destroy
  // The victim is freed by now; its journal shows it never updated.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "v:Update"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "v:OnDestroy"), 1);
}

TEST_F(LifecycleTest, DelayedDestroyKeepsItsEarliestDeadlineInGameTime) {
  Probe* p = nullptr;
  Build([&] { p = Make("t"); });
  Ref<Probe> ref(p);
  Object::Destroy(p->gameObject(), 1.0f);
  // The earlier deadline of 1.0 s stands. Game time then goes 0.9 s, 0.9 s through the two stopped
  // seconds, and 1.1 s after the last step, which passes it.
  Object::Destroy(p->gameObject(), 5.0f);  // never postpones
  Seconds(0.9f);
  EXPECT_TRUE(ref);
  Time::timeScale = 0.0f;
  Seconds(2.0f);
  EXPECT_TRUE(ref);  // game time stands still
  Time::timeScale = 1.0f;
  Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesRefsAtOnce) {
  Probe* p = nullptr;
  Build([&] { p = Make("i"); });
  Ref<Probe> ref(p);
  Object::DestroyImmediate(p->gameObject());
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("i"), nullptr);
  // The world must get through a frame after an object was removed outside the end-of-frame sweep.
  Frames(1);
}

TEST_F(LifecycleTest, FaultInOneCallbackIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::out_of_range("bad index"); }
  };
  Probe* p = nullptr;
  Build([&] {
    // Made first, so its exception comes before the good probe's update in each of the two frames.
    GameObject::Create("bad")->AddComponent<Thrower>();
    p = Make("good");
  });
  Frames(2);
  EXPECT_EQ(p->updates, 2);
  // The line names the hook, the object and the exception's text.
  EXPECT_TRUE(Logged("Update of bad: bad index"));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjectsByNameTagAndType) {
  Build([&] {
    auto* a = Make("same");
    a->gameObject()->tag = "Player";
    // Shares name, tag and component type with the second object, so only its inactive state can
    // keep it out of the results. Passing true to FindObjectsOfType below lets it in: 2 instead of
    // 1.
    a->gameObject()->SetActive(false);
    auto* b = Make("same");
    b->gameObject()->tag = "Player";
  });
  GameObject* found = GameObject::FindWithTag("Player");
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->activeInHierarchy());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateNamesTheCloneAndWakesItAtOnce) {
  Prefab prefab{"Drop", [&] {
                  auto* p = Make("Drop");
                  Make("Icon", p->transform());
                  return p->gameObject();
                }};
  GameObject* clone = Instantiate(prefab, {1, 2, 3});
  EXPECT_EQ(clone->name, "Drop (Clone)");
  EXPECT_EQ(clone->transform()->position(), glm::vec3(1, 2, 3));
  // Entries carry the probe's id, not the clone's new name. That the ids are filled in shows that
  // waking waits until the prefab's callback has returned.
  EXPECT_EQ(journal, (std::vector<std::string>{"Drop:Awake", "Drop:OnEnable", "Icon:Awake", "Icon:OnEnable"}));
  EXPECT_NE(clone->transform()->Find("Icon"), nullptr);
}

TEST_F(LifecycleTest, EventRunsOnASnapshotSoListenersCanRemoveThemselves) {
  Event e;
  int runs = 0;
  // Captured by reference, since the id is known only once AddListener has returned.
  Event::Id self = 0;
  self = e.AddListener([&] {
    ++runs;
    e.RemoveListener(self);
  });
  auto twice = [&] { ++runs; };
  e.AddListener(twice);
  e.AddListener(twice);
  e.Invoke();
  // The self-removing listener and both copies of twice make 3; the second call runs only the two
  // copies, giving 5. Adding the same callable again is not merged.
  EXPECT_EQ(runs, 3);
  e.Invoke();
  EXPECT_EQ(runs, 5);
}

TEST_F(LifecycleTest, BindingToAnUnknownMethodFailsAtBindTime) {
  Probe* p = nullptr;
  Build([&] { p = Make("b"); });
  Event e;
  EXPECT_THROW(e.AddCall(p, "Nope"), std::invalid_argument);
  e.AddCall(p, "Ping");
  // Placed between two Pings: a count of 2 shows that a throwing call doesn't stop the ones after
  // it.
  e.AddCall(p, "Boom");
  e.AddCall(p, "Ping");
  e.Invoke();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:Ping"), 2);
}

TEST_F(LifecycleTest, PostedInputRunsAfterUpdate) {
  Probe* p = nullptr;
  Build([&] { p = Make("u"); });
  Frames(1);
  world->Post([&] { p->Note("Tap"); });
  // Cleared after Post, so a callback run on the spot would lose its entry and fail the last
  // check.
  journal.clear();
  // Makes the next update journal itself again, so that "u:Tap" being last proves it came after
  // Update.
  p->updates = 0;
  Frames(1);
  EXPECT_EQ(p->updates, 1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "u:Tap");
}

}  // namespace
