#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/layout/DeviceUtil.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/Social.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

// The game's own scenes, loaded as a device would, found and tapped by the names scripts use.
class SceneFixture : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Social::Reset();
    DeviceUtil::Reset();
    SceneManager::SetBuildTable(CitydriveScenes());
  }

  void Open(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Frames(2);
  }

  // Objects named `name`, or whose path is or ends in `name` when it holds a '/'.
  std::vector<GameObject*> Matches(const std::string& name) const {
    std::vector<GameObject*> out;
    for (const auto& o : world->objects()) {
      if (o->IsDestroying()) continue;
      const std::string path = o->Path();
      const bool hit = name.find('/') == std::string::npos
                           ? o->name == name
                           : path == name || (path.size() > name.size() && path.ends_with("/" + name));
      if (hit) out.push_back(o.get());
    }
    return out;
  }
  GameObject& Find(const std::string& name) const {
    auto found = Matches(name);
    if (found.size() != 1) throw std::runtime_error(name + " names " + std::to_string(found.size()) + " objects");
    return *found.front();
  }
  // What a player can do: tap a button that is on screen, at its centre, where nothing covers it.
  void Tap(const std::string& name) {
    Button* button = Find(name).GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name;
    GameObject* hit = Under(name);
    ASSERT_EQ(UiRaycast::ReceiverOf(hit), button)
        << name << " is covered by " << (hit ? hit->Path() : "nothing");
    ASSERT_TRUE(button->Tap()) << name << " cannot be tapped";
  }
  // What a finger at the centre of the named widget lands on.
  GameObject* Under(const std::string& name) const {
    auto* rect = Find(name).GetComponent<RectTransform>();
    return rect ? UiRaycast::TopmostAt(rect->WorldRect().center()) : nullptr;
  }
  // The named button is on screen, but a tap at its centre goes to something else.
  bool Covered(const std::string& name) const {
    return UiRaycast::ReceiverOf(Under(name)) != Find(name).GetComponent<Button>();
  }
  bool Shown(const std::string& name) const { return Find(name).activeInHierarchy(); }
  std::string Scene() const { return SceneManager::GetActiveScene().name; }

  // Warnings and errors logged so far.
  std::vector<std::string> Problems() const {
    std::vector<std::string> out;
    for (const auto& e : Log::Entries())
      if (e.level != LogLevel::Info) out.push_back(e.text);
    return out;
  }
};
