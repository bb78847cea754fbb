#include "platform/ui/UiRaycast.h"

#include <memory>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

template <class T>
bool Targets(const GameObject& go) {
  const T* c = go.GetComponent<T>();
  return c && c->enabled() && c->raycastTarget;
}

bool IsTarget(const GameObject& go) {
  return Targets<Image>(go) || Targets<RawImage>(go) || Targets<Text>(go) || Targets<Button>(go);
}

// Topmost first: the last child's subtree, back to the first, then the object itself. `parent`
// is the rectangle the object's own is resolved against.
GameObject* HitIn(GameObject& go, const ScreenRect& parent, const glm::vec2& point) {
  if (!go.activeInHierarchy() || go.IsDestroying()) return nullptr;
  const RectTransform* rect = go.GetComponent<RectTransform>();
  // An object off the UI stands for the screen, like a canvas, for what lies below it.
  const ScreenRect own = rect ? rect->RectIn(parent) : ScreenRect::Screen();
  const auto& children = go.transform()->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = HitIn(*(*it)->gameObject(), own, point)) return hit;
  return rect && own.Contains(point) && IsTarget(go) ? &go : nullptr;
}

}  // namespace

GameObject* UiRaycast::TopmostAt(const glm::vec2& point) {
  const auto& objects = World::Current().objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject& go = **it;
    if (go.transform()->parent()) continue;
    if (GameObject* hit = HitIn(go, ScreenRect::Screen(), point)) return hit;
  }
  return nullptr;
}

Button* UiRaycast::ReceiverOf(GameObject* hit) { return hit ? hit->GetComponentInParent<Button>() : nullptr; }
