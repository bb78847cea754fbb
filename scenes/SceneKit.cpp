#include "scenes/SceneKit.h"

#include <map>
#include <memory>

#include "platform/engine/Transform.h"

GameObject* SceneKit::Node(std::string name, GameObject* parent, bool active) {
  GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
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
  return label;
}

Image* SceneKit::Picture(std::string name, GameObject* parent, Sprite* sprite) {
  GameObject* go = Node(std::move(name), parent);
  go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->sprite = sprite;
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

Sprite* SceneKit::Art(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Sprite>> library;
  auto& sprite = library[name];
  if (!sprite) sprite = std::make_unique<Sprite>(name, 256, 256);
  return sprite.get();
}
