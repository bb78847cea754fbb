/*
 * Turns the held state reported by the host into key, button and mouse values that stay fixed for
 * a frame. The setters write only the wanted values; BeginFrame moves current to previous and
 * wanted to current, and the getters read or compare those two. One static State serves all
 * callers, without a lock.
 */
#include "platform/engine/Input.h"

#include <string>

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;
struct State {
  std::array<bool, kKeys> wanted{}, now{}, before{};
  std::array<bool, kButtons> wantedMouse{}, mouseNow{}, mouseBefore{};
  glm::vec2 wantedMouse_pos{0.0f}, mousePos{0.0f}, mouseDelta{0.0f};
};
State& S() {
  static State s;
  return s;
}
int Idx(KeyCode k) { return static_cast<int>(k); }
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// In the order of KeyCode, whose values index this table. The assert below checks the number of
// names, not their order.
constexpr std::string_view kNames[] = {
    "None", "Escape", "Return", "Space", "Backspace", "Tab",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "LeftShift", "LeftControl"};
static_assert(std::size(kNames) == static_cast<std::size_t>(KeyCode::Count));
}  // namespace

bool Input::GetKey(KeyCode k) { return S().now[Idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().now[Idx(k)] && !S().before[Idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return !S().now[Idx(k)] && S().before[Idx(k)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouseNow[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseNow[b] && !S().mouseBefore[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && !S().mouseNow[b] && S().mouseBefore[b]; }
glm::vec2 Input::mousePosition() { return S().mousePos; }

float Input::GetAxis(std::string_view axis) {
  if (axis == "Mouse X") return S().mouseDelta.x;
  if (axis == "Mouse Y") return S().mouseDelta.y;
  return 0.0f;
}

void Input::SetKey(KeyCode k, bool held) { S().wanted[Idx(k)] = held; }
void Input::SetMouseButton(int b, bool held) {
  if (ValidButton(b)) S().wantedMouse[b] = held;
}
void Input::MoveMouse(const glm::vec2& p) { S().wantedMouse_pos = p; }

void Input::BeginFrame() {
  State& s = S();
  // The old state must be saved before it is overwritten. A newly held key gives before false and
  // now true, so it is down for this frame only; the next call makes both true. A press and
  // release between two calls is never seen.
  s.before = s.now;
  s.now = s.wanted;
  s.mouseBefore = s.mouseNow;
  s.mouseNow = s.wantedMouse;
  // Needs the old mousePos, so it comes before the update: a move from (10, 5) to (14, 5) gives
  // (4, 0). Several moves between two calls count as one.
  s.mouseDelta = s.wantedMouse_pos - s.mousePos;
  s.mousePos = s.wantedMouse_pos;
}

void Input::Reset() { S() = State{}; }

KeyCode Input::KeyFromName(std::string_view name) {
  // Starts at 1 because "None" and an unknown name give the same result anyway.
  for (int i = 1; i < kKeys; ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

std::string_view Input::KeyName(KeyCode k) { return kNames[Idx(k)]; }
