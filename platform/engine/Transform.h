#pragma once
#include <glm/glm.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

enum class Space { World, Self };

// Position, rotation and scale relative to the parent; y is up, z is forward.
// Every write of the pose and every change of parent takes a stamp from one counter shared by all
// transforms, so that a cache of a world pose can tell whether its chain changed since it was
// made without working out a single matrix.
class Transform : public Component {
public:
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    Touch();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
  }

  // The stamp of this transform's last write or change of parent.
  std::uint64_t changeStamp() const { return stamp_; }
  // The newest stamp handed out so far: a cache made now is current as of it.
  static std::uint64_t CurrentStamp() { return counter_; }
  // The stamp of the latest change of parent of any transform.
  static std::uint64_t HierarchyStamp() { return hierarchyStamp_; }
  // Whether this transform or one above it was written or re-parented after `stamp`.
  bool ChangedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->stamp_ > stamp) return true;
    return false;
  }

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // throws when out of range
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" below this transform; nullptr when missing.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
  }
  glm::vec3 lossyScale() const;

  // Euler angles in degrees, applied z, then x, then y.
  glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const glm::vec3& deg) { SetRotation(FromEuler(deg)); }
  glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& deg) { SetLocalRotation(FromEuler(deg)); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDeg, Space space = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDeg);
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
  }

  static glm::quat FromEuler(const glm::vec3& deg);
  static glm::vec3 ToEuler(const glm::quat& q);

private:
  friend class GameObject;
  friend class World;
  void Touch() { stamp_ = ++counter_; }

  inline static std::uint64_t counter_ = 0;
  inline static std::uint64_t hierarchyStamp_ = 0;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t stamp_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
