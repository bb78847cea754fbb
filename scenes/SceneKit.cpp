/*
 * Builds the scene objects that the scene files assemble into pages, and lays buttons out in
 * grids. Everything made here starts in Node; the label, picture and button builders then add a
 * RectTransform before their widget and return the widget, so callers can go on configuring it.
 * Buttons are bound by method name and found again through ButtonsOn, whose result feeds Arrange.
 * The only state kept between calls is the picture library in Art.
 */
#include "scenes/SceneKit.h"

#include <map>
#include <memory>

#include "platform/engine/Transform.h"

GameObject* SceneKit::Node(std::string name, GameObject* parent, bool active) {
  GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
  // Switched off before the caller adds components, so those join an already inactive object.
  if (!active) go->SetActive(false);
  return go;
}

GameObject* SceneKit::NodeAt(std::string name, GameObject* parent, const glm::vec3& localPosition) {
  GameObject* go = Node(std::move(name), parent);
  go->transform()->SetLocalPosition(localPosition);
  return go;
}

Text* SceneKit::Label(std::string name, GameObject* parent, std::string text) {
  GameObject* go = Node(std::move(name), parent);
  go->AddComponent<RectTransform>();
  auto* label = go->AddComponent<Text>();
  label->text = std::move(text);
  label->raycastTarget = false;
  return label;
}

Image* SceneKit::Picture(std::string name, GameObject* parent, Sprite* sprite) {
  GameObject* go = Node(std::move(name), parent);
  go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

Button* SceneKit::ButtonFor(GameObject* parent, Behaviour* target, std::string_view method) {
  return ButtonWith(parent, target, method, {});
}

Button* SceneKit::ButtonFor(GameObject* parent, Behaviour* target, std::string_view method, int arg) {
  GameObject* go = Node(std::string(method) + std::to_string(arg) + "Button", parent);
  go->AddComponent<RectTransform>();
  go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  button->onClick.AddCall(target, method, arg);
  return button;
}

Button* SceneKit::ButtonWith(GameObject* parent, Behaviour* target, std::string_view method, MethodArg arg) {
  GameObject* go = Node(std::string(method) + "Button", parent);
  go->AddComponent<RectTransform>();
  go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  button->onClick.AddCall(target, method, std::move(arg));
  return button;
}

Image* SceneKit::Backdrop(GameObject* page) {
  // Reuses the page's rectangle if it has one, so a layout set earlier stays. Unlike in Picture,
  // raycastTarget is not cleared here.
  Rect(page);
  auto* image = page->AddComponent<Image>();
  image->sprite = Art("page_backdrop");
  return image;
}

RectTransform* SceneKit::Rect(GameObject* go) {
  if (auto* rect = go->GetComponent<RectTransform>()) return rect;
  return go->AddComponent<RectTransform>();
}

void SceneKit::Arrange(const std::vector<Button*>& buttons, int columns, const glm::vec2& anchor,
                       const glm::vec2& cell) {
  const int count = static_cast<int>(buttons.size());
  if (count == 0 || columns <= 0) return;
  // Rounds up: 5 buttons in 4 columns give (5 + 3) / 4 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  // With fewer buttons than columns, the row is centred on the buttons it has.
  const int used = count < columns ? count : columns;
  // A margin between neighbours, so that no two buttons touch.
  const glm::vec2 size = cell - glm::vec2(20.0f);
  for (int i = 0; i < count; ++i) {
    // With 5 buttons in 4 columns and the default cell, button 0 lands at (-270, 45) and button 4
    // at (-270, -45): a short last row starts at the left column.
    const float x = (static_cast<float>(i % columns) - static_cast<float>(used - 1) * 0.5f) * cell.x;
    const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(i / columns)) * cell.y;
    RectTransform* rect = Rect(buttons[static_cast<std::size_t>(i)]->gameObject());
    rect->Place(anchor, size, {x, y});
    rect->pivot = glm::vec2(0.5f);
  }
}

std::vector<Button*> SceneKit::ButtonsOn(GameObject* parent) {
  std::vector<Button*> buttons;
  // Direct children only, with no check of their active state, so hidden buttons take up grid
  // cells too.
  for (Transform* child : parent->transform()->children())
    if (auto* button = child->gameObject()->GetComponent<Button>()) buttons.push_back(button);
  return buttons;
}

Sprite* SceneKit::Art(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Sprite>> library;
  // The first request for a name inserts an empty entry, filled below. The map keeps ownership, so
  // callers must not delete the sprite.
  auto& sprite = library[name];
  if (!sprite) sprite = std::make_unique<Sprite>(name, 256, 256);
  return sprite.get();
}
