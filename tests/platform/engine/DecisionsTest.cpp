#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Widgets.h"

// Points the engine the game was written for leaves open, pinned to the answers this engine gives.
namespace {

std::vector<std::string>* journal = nullptr;
void Note(const std::string& what) {
  if (journal) journal->push_back(what);
}

// Records the engine systems' phases.
struct PhaseSystem : WorldSystem {
  void FixedStep() override { Note("physics"); }
  void Animate() override { Note("tweens"); }
  void Visibility() override { Note("visibility"); }
};

struct Victim : Behaviour {
  void OnDestroy() override { Note("destroy sweep"); }
};

// Notes each hook once, in its first frame.
struct Phases : Behaviour {
  Ref<GameObject> victim;
  bool updated = false, late = false, gui = false, fixed = false;
  void Awake() override {
    Note("scene load");
    Invoke("Call", 0.0f);
    StartCoroutine(Due());
  }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (!fixed) Note(Input::GetKeyDown(KeyCode::Space) ? "FixedUpdate sees the key edge" : "FixedUpdate");
    fixed = true;
  }
  void Update() override {
    if (updated) return;
    updated = true;
    Note(Input::GetKeyDown(KeyCode::Space) ? "Update sees the key edge" : "Update without the edge");
    Object::Destroy(victim.get());
  }
  void LateUpdate() override {
    if (!late) Note("LateUpdate");
    late = true;
  }
  void OnGUI() override {
    if (!gui) Note("OnGUI");
    gui = true;
  }
  void Call() { Note("delayed call"); }
  Sequence Due() {
    co_await WaitForSeconds{0.01f};
    Note("sequence");
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = MethodTable().Add("Call", &Phases::Call);
    return t;
  }
};

class Decisions : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    journal = &log;
  }
  void TearDown() override {
    TestWorld::TearDown();
    journal = nullptr;
    Input::Reset();
  }
  std::vector<std::string> log;
};

// Decision 6: the phases of one frame, in order; physics runs before this frame's input edges.
TEST_F(Decisions, AFrameRunsLoadStartPhysicsInputUpdateTapsCallsTweensLateGuiVisibilitySweepWrite) {
  world->System<PhaseSystem>();
  SceneManager::SetBuildTable({{"garage", [] {
                                  auto* p = GameObject::Create("phases")->AddComponent<Phases>();
                                  GameObject* v = GameObject::Create("victim");
                                  v->AddComponent<Victim>();
                                  p->victim = v;
                                }}});
  world->AddEndOfFrameHook([] { Note("preferences write"); });
  SceneManager::LoadScene(0);
  Input::SetKey(KeyCode::Space, true);
  world->Post([] { Note("tap"); });

  world->Step(0.025f);  // one fixed step

  // Delayed calls and sequences share one phase; their order within it is left open.
  auto call = std::find(log.begin(), log.end(), "delayed call");
  auto sequence = std::find(log.begin(), log.end(), "sequence");
  if (call != log.end() && sequence != log.end() && sequence < call) std::iter_swap(call, sequence);
  EXPECT_EQ(log, (std::vector<std::string>{"scene load", "Start", "FixedUpdate", "physics",
                                           "Update sees the key edge", "tap", "delayed call", "sequence",
                                           "tweens", "LateUpdate", "OnGUI", "visibility", "destroy sweep",
                                           "preferences write"}));
}

// Decision 2: a requested destroy ends callbacks at once, though the object lives to the sweep.
TEST_F(Decisions, ADestroyRequestStopsDueSequencesAndDelayedCallsAtOnce) {
  struct Killer : Behaviour {
    Ref<GameObject> target;
    bool aliveInLateUpdate = false;
    void Start() override { Object::Destroy(target.get()); }  // ahead of the victim's own Start
    void LateUpdate() override { aliveInLateUpdate = static_cast<bool>(target); }
  };
  Killer* killer = nullptr;
  Phases* doomed = nullptr;
  Build([&] {
    killer = GameObject::Create("killer")->AddComponent<Killer>();
    doomed = GameObject::Create("doomed")->AddComponent<Phases>();
    doomed->victim = GameObject::Create("spare");
    killer->target = doomed->gameObject();
  });
  log.clear();  // its Awake queued a call and a sequence, both due in the first frame

  Frames(1);

  EXPECT_TRUE(killer->aliveInLateUpdate);
  for (const char* callback : {"Start", "delayed call", "sequence", "LateUpdate", "OnGUI"})
    EXPECT_EQ(std::count(log.begin(), log.end(), callback), 0) << callback;
  EXPECT_FALSE(killer->target);
}

// Decision 5: the step count and the time scale of a frame are taken at its start.
TEST_F(Decisions, PhysicsStepsOfAFrameAreFixedAtItsStartWhateverTheStepsDoToTheTimeScale) {
  struct Pauser : Behaviour {
    float setTo = 0.0f;
    int steps = 0;
    float updateDelta = -1.0f;
    void FixedUpdate() override {
      ++steps;
      Time::timeScale = setTo;
    }
    void Update() override { updateDelta = Time::deltaTime; }
  };
  Pauser* p = nullptr;
  Build([&] { p = GameObject::Create("pauser")->AddComponent<Pauser>(); });
  Frames(1);  // Start
  p->steps = 0;

  // 1/60 s carried over from the first frame + 0.065 s: four steps, and the first one pauses.
  world->Step(0.065f);
  EXPECT_EQ(p->steps, 4);
  EXPECT_FLOAT_EQ(p->updateDelta, 0.065f);
  world->Step(0.065f);
  EXPECT_EQ(p->steps, 4);
  EXPECT_EQ(p->updateDelta, 0.0f);

  p->setTo = 4.0f;  // a step that speeds the game up does not add steps to its own frame
  Time::timeScale = 1.0f;
  world->Step(0.045f);  // 0.0017 s carried over + 0.045 s: two steps
  EXPECT_EQ(p->steps, 6);
  EXPECT_FLOAT_EQ(p->updateDelta, 0.045f);
  world->Step(1.0f);  // at scale 4 many are due, five run
  EXPECT_EQ(p->steps, 11);
  Time::timeScale = 1.0f;
}

// Decision 11: sliders clamp, again when the range changes; the engine's yellow.
TEST_F(Decisions, SlidersClampToTheirRangeAgainWhenItChangesAndYellowIsTheEnginesYellow) {
  Slider* s = nullptr;
  Build([&] { s = GameObject::Create("slider")->AddComponent<Slider>(); });
  std::vector<float> told;
  s->onValueChanged = [&](float v) { told.push_back(v); };
  s->SetRange(0.0f, 10.0f);
  s->SetValue(12.0f);
  EXPECT_EQ(s->value(), 10.0f);
  s->SetValue(-3.0f);
  EXPECT_EQ(s->value(), 0.0f);
  s->SetValue(8.0f);
  s->SetRange(0.0f, 5.0f);
  EXPECT_EQ(s->value(), 5.0f);
  s->SetRange(6.0f, 9.0f);
  EXPECT_EQ(s->value(), 6.0f);
  s->SetValue(6.0f);  // no change, nothing told
  EXPECT_EQ(told, (std::vector<float>{10.0f, 0.0f, 8.0f}));

  EXPECT_EQ(Color::yellow(), (Color{1.0f, 0.92f, 0.016f, 1.0f}));
}

// Decision 13: one fixed culture for date-time texts; a text that does not parse is missing.
TEST_F(Decisions, DateTimeTextsUseOneFixedFormAndABadTextCountsAsMissingWithALogLine) {
  using namespace std::chrono;
  const sys_seconds moment = sys_days{year{2026} / 3 / 7} + hours{9} + minutes{5} + seconds{4};
  EXPECT_EQ(Format::DateTime(moment), "03/07/2026 09:05:04");
  EXPECT_EQ(Format::ParseDateTime("03/07/2026 09:05:04"), moment);
  const sys_seconds leap = sys_days{year{2024} / 2 / 29} + hours{23} + minutes{59} + seconds{59};
  EXPECT_EQ(Format::ParseDateTime(Format::DateTime(leap)), leap);
  EXPECT_TRUE(Log::Entries().empty());

  for (const char* bad : {"", "garbage", "2026-03-07 09:05:04", "07/03/2026 9:05:04", "13/01/2026 00:00:00",
                          "02/29/2025 00:00:00", "01/01/2026 24:00:00", "01/01/2026 00:00:00 PM"}) {
    Log::Clear();
    EXPECT_FALSE(Format::ParseDateTime(bad).has_value()) << bad;
    EXPECT_TRUE(Logged("Date-time text \"" + std::string(bad) + "\" is not MM/dd/yyyy HH:mm:ss; counted as missing"))
        << bad;
  }
}

// Decision 16: the copy's root takes the template's name, whatever the builder called it.
TEST_F(Decisions, AClonesRootIsNamedAfterTheTemplate) {
  const Prefab pickUp{"PickUp", [] {
                        GameObject* root = GameObject::Create("BuiltRoot");
                        GameObject::Create("Seat", root->transform());
                        return root;
                      }};
  GameObject* copy = Instantiate(pickUp);
  EXPECT_EQ(copy->name, "PickUp (Clone)");
  EXPECT_EQ(GameObject::Find("PickUp (Clone)"), copy);
  EXPECT_NE(copy->transform()->Find("Seat"), nullptr);  // children keep their own names
}

// Decision 16: a child cannot be kept on its own; it goes with its scene's root.
TEST_F(Decisions, OnlyRootObjectsCanBeKeptAcrossLoads) {
  SceneManager::SetBuildTable({{"garage", [] {}}, {"PlayOne", [] {}}});
  SceneManager::LoadScene(0);
  Frames(1);
  GameObject* root = GameObject::Create("Root");
  Ref<GameObject> child(GameObject::Create("Child", root->transform()));
  Object::DontDestroyOnLoad(child.get());
  SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_FALSE(child);
  EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

// The publisher bridge's habit: the first copy is kept, later copies remove themselves.
struct Bridge : Behaviour {
  static inline Bridge* kept = nullptr;
  int calls = 0;
  void Awake() override {
    gameObject()->name = "DravoSdk";  // named before the duplicate test
    if (kept) {
      Object::Destroy(gameObject());
      return;
    }
    kept = this;
    Object::DontDestroyOnLoad(gameObject());
  }
  void TestVideoSuc() { ++calls; }
  const MethodTable& Methods() const override {
    static const MethodTable t = MethodTable().Add("TestVideoSuc", &Bridge::TestVideoSuc);
    return t;
  }
};

// Decision 17: the host finds the bridge by its object's name; a duplicate that names its object
// the same and removes itself never takes the message, and the kept one is found after a load.
TEST_F(Decisions, AMessageToANamedObjectReachesTheKeptBridgeNotItsDuplicate) {
  Bridge::kept = nullptr;
  SceneManager::SetBuildTable({{"garage", [] { GameObject::Create("Sdk")->AddComponent<Bridge>(); }},
                               {"Home", [] { GameObject::Create("Sdk")->AddComponent<Bridge>(); }}});
  SceneManager::LoadScene(0);
  Frames(1);
  SceneManager::LoadScene(1);
  Frames(1);  // the Home copy is built and removes itself in the same frame

  SceneManager::LoadScene(0);
  world->Post([] {
    GameObject* target = GameObject::Find("DravoSdk");
    ASSERT_NE(target, nullptr);
    target->GetComponent<Bridge>()->SendMessage("TestVideoSuc");
  });
  Frames(1);  // a fresh garage copy is pending destroy while the message arrives
  ASSERT_NE(Bridge::kept, nullptr);
  EXPECT_EQ(Bridge::kept->calls, 1);
  EXPECT_EQ(FindObjectsOfType<Bridge>().size(), 1u);
  Bridge::kept = nullptr;
}

}  // namespace
