#pragma once
#include <vector>

#include "platform/engine/World.h"

class Renderer;

// Works out which renderers are visible and tells their objects of each change.
class VisibilitySystem : public WorldSystem {
public:
  void Visibility() override;
  void Add(Renderer* renderer);

  // When set, a renderer without a test's answer is seen only when an enabled camera on an active
  // object has its bounds in view; otherwise every such renderer is seen.
  bool testCameraFrustums = false;

private:
  bool Seen(const Renderer& r) const;
  std::vector<Ref<Renderer>> renderers_;
};
