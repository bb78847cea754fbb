#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// Small builders the scene files share: plain objects, labels, images, bound buttons and their
// places on the screen. Labels and pictures let taps through to what lies under them; buttons
// and the backdrops of pages take them.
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

  // A picture filling the object's rectangle that takes the taps meant for what it covers.
  static Image* Backdrop(GameObject* page);
  // The object's rectangle, added when it has none.
  static RectTransform* Rect(GameObject* go);
  // Places the buttons in a grid of `columns`, row by row, centred on `anchor` of their parent.
  static void Arrange(const std::vector<Button*>& buttons, int columns, const glm::vec2& anchor,
                      const glm::vec2& cell = {180.0f, 90.0f});
  // The buttons directly under `parent`, in hierarchy order.
  static std::vector<Button*> ButtonsOn(GameObject* parent);

  // Pictures live for the whole process, shared by every scene that shows them.
  static Sprite* Art(const std::string& name);
};
