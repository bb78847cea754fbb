#pragma once
#include <string>
#include <vector>

#include "game/core/PlayManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/VehicleController.h"

// Small steps the source files of PlayManager share: each reaches a scene object or component
// that may be missing and does nothing when it is.
namespace pmsteps {

inline std::string SceneName() { return SceneManager::GetActiveScene().name; }

inline void SetOn(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

inline void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

inline bool ActiveInHierarchy(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// A stored index that another scene wrote: outside this scene's array it falls back to entry 0,
// or to nothing when the array is empty; the stored key itself is left alone.
template <class C>
long long UsableIndex(const C& array, long long stored) {
  if (InRange(array, stored)) return stored;
  return array.empty() ? -1 : 0;
}

template <class T>
T* Entry(const std::vector<Ref<T>>& array, long long index) {
  return InRange(array, index) ? array[static_cast<std::size_t>(index)].get() : nullptr;
}

// A read of a key that is written with its default when it is missing.
inline int StoredOrDefault(const char* key, int defaultValue) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key);
}

// A component of the vehicle being driven (`playerIns`), or nothing.
template <class T>
T* OnDriven(const PlayManager& pm) {
  GameObject* vehicle = pm.playerIns.get();
  return vehicle ? vehicle->GetComponent<T>() : nullptr;
}
template <class T>
T* OnDriven() {
  const PlayManager* pm = PlayManager::instance.get();
  return pm ? OnDriven<T>(*pm) : nullptr;
}

inline VehicleController* DrivenController(const PlayManager& pm) { return OnDriven<VehicleController>(pm); }
inline ManagerOnTruck* DrivenFittings(const PlayManager& pm) { return OnDriven<ManagerOnTruck>(pm); }

inline Image* ImageOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->GetComponent<Image>() : nullptr;
}

inline void EnableImage(const Ref<GameObject>& object, bool on) {
  if (Image* image = ImageOf(object)) image->SetEnabled(on);
}

// Writes a label only when its text changes, so a steady HUD costs no string work.
inline void ShowText(const Ref<Text>& label, const std::string& text) {
  Text* t = label.get();
  if (t && t->text != text) t->text = text;
}

}  // namespace pmsteps
