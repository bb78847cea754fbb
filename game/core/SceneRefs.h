#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

// Game code reads its scene references through helpers that skip a missing one, so a scene that
// forgets one would still run. A game class wired by the scene builders therefore lists those
// references, and a check walks every built scene for ones left empty.
class SceneRefVisitor {
public:
  virtual ~SceneRefVisitor() = default;

  // A reference the class reads: an empty one is a fault of the scene. An array is a fault when
  // it has no entries or an entry is empty.
  template <class T>
  void Need(std::string_view field, const Ref<T>& ref) {
    Report(std::string(field), static_cast<bool>(ref), {});
  }
  template <class T>
  void Need(std::string_view field, const std::vector<Ref<T>>& refs) {
    Entries(field, refs, {});
  }

  // A reference the class reads only when it is there; `why` says when a scene leaves it empty.
  template <class T>
  void Optional(std::string_view field, const Ref<T>& ref, std::string_view why) {
    Report(std::string(field), static_cast<bool>(ref), why);
  }
  template <class T>
  void Optional(std::string_view field, const std::vector<Ref<T>>& refs, std::string_view why) {
    Entries(field, refs, why);
  }

  // Needed in the scene named `scene`, optional elsewhere for `why`: one class serves scenes that
  // hold different parts of the game.
  template <class R>
  void NeedIn(std::string_view scene, std::string_view field, const R& ref, std::string_view why) {
    if (SceneManager::GetActiveScene().name == scene)
      Need(field, ref);
    else
      Optional(field, ref, why);
  }

protected:
  // One reference (or "field[i]", or "field" for an array without entries); `why` is empty for
  // a needed one.
  virtual void Report(const std::string& field, bool set, std::string_view why) = 0;

private:
  template <class T>
  void Entries(std::string_view field, const std::vector<Ref<T>>& refs, std::string_view why) {
    if (refs.empty()) Report(std::string(field), false, why);
    for (std::size_t i = 0; i < refs.size(); ++i)
      Report(std::string(field) + "[" + std::to_string(i) + "]", static_cast<bool>(refs[i]), why);
  }
};

// Implemented by the game classes that the scene builders wire to scene objects.
class SceneRefs {
public:
  virtual ~SceneRefs() = default;
  virtual void VisitSceneRefs(SceneRefVisitor& v) const = 0;
};
