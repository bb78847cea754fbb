#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Sprite;

// Marks its object on the minimap with an icon. Shown or hidden is the item's own state, apart
// from the object's active flag: the icon is visible while the item is shown and its object is
// active. Once destroyed the item has no icon and showing it does nothing.
class MinimapItem : public Behaviour {
public:
  Ref<Sprite> icon;
  glm::vec2 iconSize{24.0f, 24.0f};

  bool isShown() const { return shown_; }
  bool isDestroyed() const { return destroyed_; }
  // The icon's object on the minimap's icon layer, made on first need; empty once destroyed or
  // while there is no minimap.
  GameObject* iconObject();
  bool iconVisible() const;

  void ShowItem();
  void HideItem();
  // Removes the icon: with `immediate` at once, otherwise at the end of the frame.
  void DestroyItem(bool immediate);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  const MethodTable& Methods() const override;

private:
  void Sync();
  Ref<GameObject> iconObject_;
  bool shown_ = true;
  bool destroyed_ = false;
};
