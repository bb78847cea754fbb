/*
 * Works out world poses on demand from the local pose and the chain of parents; no world value is
 * stored, so each read walks up the ancestors. The world-space setters convert into the parent's
 * space and end in the local setters, which take a new stamp. SetParent relinks the tree first and
 * then brings scene, active state and callbacks into line through the World. FromEuler and ToEuler
 * are a matched pair: both must keep the same axis order.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  // A loop in the parent links would keep every walk up the chain, such as root() or rotation(),
  // from ending.
  if (newParent && newParent->IsChildOf(this))
    throw std::invalid_argument("cannot parent a transform under its own child");
  // The world pose has to be read before the links change, because it is computed through the old
  // parent.
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();
  Transform* old = parent_;
  if (old) std::erase(old->children_, this);
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  Touch();
  hierarchyStamp_ = stamp_;
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    glm::vec3 s = localScale_;
    // Divided per axis: a world scale of 2 under a parent scale of 4 gives a local 0.5. Where the
    // parent's scale is about zero, the world value is taken undivided.
    for (int i = 0; i < 3; ++i) s[i] = std::abs(ps[i]) > 1e-6f ? ws[i] / ps[i] : ws[i];
    SetLocalScale(s);
  }
  GameObject* go = gameObject();
  if (newParent) go->scene_ = newParent->gameObject()->scene_;
  // The flag still holds the state under the old parent. Activate and Deactivate flip it
  // themselves and skip objects already in the wanted state, so it must not be set here.
  const bool wasActive = go->activeInHierarchy_;
  const bool nowActive = go->activeSelf_ && (!newParent || newParent->gameObject()->activeInHierarchy_);
  if (World::Exists()) {
    World& w = World::Current();
    if (wasActive && !nowActive) w.Deactivate(*go);
    if (!wasActive && nowActive) w.Activate(*go);
    for (Transform* p : {old, newParent})
      if (p)
        for (const auto& c : p->gameObject()->components())
          if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroying() && b->awoken())
            World::Guard(b, "OnTransformChildrenChanged", [b] { b->OnTransformChildrenChanged(); });
  }
}

Transform* Transform::GetChild(int index) const { return At(children_, index); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name == part && !c->IsDestroying()) {
        next = c;
        break;
      }
    at = next;
    // For "a/b" this leaves "b" and then an empty path, which ends the loop.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this transform, and that counts as nothing found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::vec3 Transform::position() const {
  // Its own rotation and scale do not move its origin, so the parent's matrix is enough.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
                 : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world));
}

glm::vec3 Transform::lossyScale() const {
  // Multiplied axis by axis, without regard to rotations between the levels.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDeg, Space space) {
  const glm::quat q = FromEuler(eulerDeg);
  if (space == Space::Self)
    SetLocalRotation(glm::normalize(localRotation_ * q));
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDeg) {
  const glm::quat q = glm::angleAxis(glm::radians(angleDeg), glm::normalize(axis));
  // A quarter turn about y through the origin takes (0, 0, 1) to (1, 0, 0); the rotation then gets
  // the same turn.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldPoint - position();
  // A target at the transform's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  const glm::vec3 f = glm::normalize(dir);
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking along worldUp leaves no sideways direction from the cross product, so x stands in for
  // it.
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat Transform::FromEuler(const glm::vec3& deg) {
  const glm::vec3 r = glm::radians(deg);
  return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                        glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
  // Inverse of FromEuler (R = Ry * Rx * Rz); angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]; row 1 of R is (cx*sz, cx*cz, -sx)
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At a pitch of 90 degrees y and z turn about the same line, so y takes the whole turn: (90,
    // 30, 10) comes back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Keeps an angle a hair below a full turn from reading as 360; -90 still becomes 270.
    if (d >= 359.9995f) d = 0.0f;
    return d;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}
