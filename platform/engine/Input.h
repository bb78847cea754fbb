#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, LeftControl,
  Count
};

// Keyboard and mouse state: the host sets what is held; edges are taken once per frame.
class Input {
public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
  static float GetAxis(std::string_view axis);  // "Mouse X", "Mouse Y": movement this frame

  // Host side.
  static void SetKey(KeyCode key, bool held);
  static void SetMouseButton(int button, bool held);
  static void MoveMouse(const glm::vec2& position);
  static void BeginFrame();  // the World takes this frame's edges
  static void Reset();
  static KeyCode KeyFromName(std::string_view name);
  static std::string_view KeyName(KeyCode key);
};
