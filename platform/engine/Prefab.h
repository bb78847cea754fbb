#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;
class Transform;

// An object template: a function that builds the object tree. Refs it captures point at their
// targets in every copy; objects it builds belong to the copy.
struct Prefab {
  std::string name;
  std::function<GameObject*()> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy into the active scene, named after the template with " (Clone)"; its components
// get Awake and OnEnable before this returns, Start before their first update.
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                        Transform* parent = nullptr);
