/*
 * Opens three of the game's scenes and has those components of live objects that list their
 * references report them to a collecting visitor, which keeps the needed ones that are empty. What
 * the visitors of one scene found is joined into a single failure message, so one run names all
 * the gaps. A second suite gives the same visitor a hand-made list with known gaps and checks
 * exactly which it reports.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SceneFixture.h"
#include "game/core/SceneRefs.h"

namespace {

// Collects "Class at Path: field" for every needed reference left empty.
class EmptyRefs : public SceneRefVisitor {
public:
  explicit EmptyRefs(std::string where) : where_(std::move(where)) {}
  std::vector<std::string> found;
  int visited = 0;

protected:
  // A needed reference arrives with an empty `why`; an optional one brings its reason, so it is
  // counted as visited but not collected.
  void Report(const std::string& field, bool set, std::string_view why) override {
    ++visited;
    if (!set && why.empty()) found.push_back(where_ + ": " + field);
  }

private:
  std::string where_;
};

std::string ClassName(const Component& c) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter; when demangling
  // fails the raw type name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                             std::free);
  return status == 0 ? name.get() : typeid(c).name();
}

class SceneReferences : public SceneFixture, public ::testing::WithParamInterface<const char*> {};

// Every reference a component of the scene reads is set once the scene has started.
TEST_P(SceneReferences, NoComponentOfTheSceneReadsAnEmptyReference) {
  Open(GetParam());
  std::vector<std::string> empty;
  int components = 0, visited = 0;
  for (const auto& object : world->objects()) {
    if (object->IsDestroying()) continue;
    for (const auto& component : object->components()) {
      const auto* refs = dynamic_cast<const SceneRefs*>(component.get());
      if (!refs) continue;
      EmptyRefs check(ClassName(*component) + " at " + object->Path());
      refs->VisitSceneRefs(check);
      empty.insert(empty.end(), check.found.begin(), check.found.end());
      ++components;
      visited += check.visited;
    }
  }
  // A scene in which nothing was visited would have no empty references either, so both counts
  // must be above zero.
  EXPECT_GT(components, 0);
  EXPECT_GT(visited, 0);
  std::string list;
  for (const std::string& line : empty) list += "\n  " + line;
  EXPECT_TRUE(empty.empty()) << empty.size() << " empty references:" << list;
}

INSTANTIATE_TEST_SUITE_P(All, SceneReferences, ::testing::Values("garage", "PlayOne", "Home"),
                         [](const auto& info) { return std::string(info.param); });

// The check itself: a needed reference left empty, an array entry gone and an array without
// entries are found; an optional one is not.
class SceneRefCheck : public TestWorld {};

TEST_F(SceneRefCheck, FindsEmptyNeededReferencesAndArrayEntriesButNoOptionalOnes) {
  struct Lister : SceneRefs {
    Ref<GameObject> set, unset, maybe;
    std::vector<Ref<GameObject>> rows, none;
    void VisitSceneRefs(SceneRefVisitor& v) const override {
      v.Need("set", set);
      v.Need("unset", unset);
      v.Optional("maybe", maybe, "left empty by a test");
      v.Need("rows", rows);
      v.Need("none", none);
    }
  };
  Lister lister;
  GameObject* kept = GameObject::Create("Kept");
  GameObject* gone = GameObject::Create("Gone");
  lister.set = kept;
  lister.rows = {kept, gone};
  // Destroyed only after it was stored, so rows[1] is an entry that was set and whose object has
  // gone.
  Object::DestroyImmediate(gone);

  EmptyRefs check("Lister");
  lister.VisitSceneRefs(check);
  EXPECT_EQ(check.found, (std::vector<std::string>{"Lister: unset", "Lister: rows[1]", "Lister: none"}));
}

}  // namespace
