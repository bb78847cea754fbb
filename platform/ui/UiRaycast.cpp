#include "platform/ui/UiRaycast.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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
  // Roots topmost first: a higher sorting order, then the later created.
  std::vector<std::pair<int, GameObject*>> roots;
  const auto& objects = World::Current().objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject& go = **it;
    if (go.transform()->parent()) continue;
    const Canvas* canvas = go.GetComponent<Canvas>();
    roots.emplace_back(canvas ? canvas->sortingOrder : 0, &go);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [order, go] : roots)
    if (GameObject* hit = HitIn(*go, ScreenRect::Screen(), point)) return hit;
  return nullptr;
}

Button* UiRaycast::ReceiverOf(GameObject* hit) { return hit ? hit->GetComponentInParent<Button>() : nullptr; }
