#pragma once
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// Small builders the scene files share: plain objects, labels, images and bound buttons.
class SceneKit {
public:
  static GameObject* Node(std::string name, GameObject* parent = nullptr, bool active = true);
  static GameObject* NodeAt(std::string name, GameObject* parent, const glm::vec3& localPosition);
  static Text* Label(std::string name, GameObject* parent, std::string text = {});
  static Image* Picture(std::string name, GameObject* parent, Sprite* sprite = nullptr);

  // A button named after the method it calls, "<Method>Button", bound to `target`.
  static Button* ButtonFor(GameObject* parent, Behaviour* target, std::string_view method);
  // The same with a constant argument in the name: "PanelSettings4Button".
  static Button* ButtonFor(GameObject* parent, Behaviour* target, std::string_view method, int arg);
  // A constant argument that does not belong in the name (a link, a delay).
  static Button* ButtonWith(GameObject* parent, Behaviour* target, std::string_view method, MethodArg arg);

  // Pictures live for the whole process, shared by every scene that shows them.
  static Sprite* Art(const std::string& name);
};
