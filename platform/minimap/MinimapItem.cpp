/*
 * Keeps one icon on the minimap's layer in step with the item's object. iconObject() makes the
 * icon on first need, Sync() sets its visibility on enabling, showing and hiding, and LateUpdate()
 * moves it. Destroying the item is final, because destroyed_ stops a new icon from being made.
 */
#include "platform/minimap/MinimapItem.h"

#include "platform/minimap/Minimap.h"
#include "platform/ui/Widgets.h"

// ---- hooks

void MinimapItem::OnEnable() { Sync(); }

void MinimapItem::LateUpdate() {
  // Asking here also makes an icon that could not be made earlier for want of a minimap or its
  // layer.
  GameObject* g = iconObject();
  Minimap* map = Minimap::instance.get();
  if (!g || !map) return;
  const glm::vec2 at = map->WorldToMap(transform()->position());
  g->transform()->SetLocalPosition(glm::vec3(at, 0.0f));
}

void MinimapItem::OnDisable() {
  // Leaving (or being unloaded) never makes an icon, only hides one that exists.
  if (GameObject* g = iconObject_.get()) g->SetActive(false);
}

void MinimapItem::OnDestroy() {
  if (GameObject* g = iconObject_.get()) Object::Destroy(g);
}

// ---- operations

GameObject* MinimapItem::iconObject() {
  if (destroyed_) return nullptr;
  if (!iconObject_ && !IsDestroying()) {
    Minimap* map = Minimap::instance.get();
    Transform* layer = map ? map->iconLayer.get() : nullptr;
    if (!layer) return nullptr;
    GameObject* g = GameObject::Create(gameObject()->name + " Icon", layer);
    auto* rect = g->AddComponent<RectTransform>();
    rect->sizeDelta = iconSize;
    g->AddComponent<Image>()->sprite = icon;
    iconObject_ = g;
    // LateUpdate() can make the icon without going through Sync(), so a hidden item must start
    // with a hidden icon.
    g->SetActive(shown_ && gameObject()->activeInHierarchy());
  }
  return iconObject_.get();
}

bool MinimapItem::iconVisible() const {
  const GameObject* g = iconObject_.get();
  return g && g->activeInHierarchy();
}

void MinimapItem::ShowItem() {
  if (destroyed_) return;
  shown_ = true;
  Sync();
}

void MinimapItem::HideItem() {
  if (destroyed_) return;
  shown_ = false;
  Sync();
}

void MinimapItem::DestroyItem(bool immediate) {
  // Without this flag the next LateUpdate() would make the icon again.
  destroyed_ = true;
  shown_ = false;
  GameObject* g = iconObject_.get();
  iconObject_ = nullptr;
  if (!g) return;
  if (immediate)
    Object::DestroyImmediate(g);
  else
    Object::Destroy(g);
}

void MinimapItem::Sync() {
  if (IsDestroying()) return;
  // The icon hangs under the minimap's layer, so it does not follow this object's active flag by
  // itself.
  if (GameObject* g = iconObject()) g->SetActive(shown_ && gameObject()->activeInHierarchy());
}

const MethodTable& MinimapItem::Methods() const {
  static const MethodTable t =
      MethodTable().Add("ShowItem", &MinimapItem::ShowItem).Add("HideItem", &MinimapItem::HideItem);
  return t;
}
