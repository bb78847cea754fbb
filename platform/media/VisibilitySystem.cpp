/*
 * Decides once per pass whether each renderer is visible and reports changes to the behaviours on
 * its object. Renderers register through Add, and the last state is kept in the renderer itself,
 * so a steady state causes no calls. Both loops walk copies held by Ref, because callbacks may add
 * or destroy things.
 */
#include "platform/media/VisibilitySystem.h"

#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"

void VisibilitySystem::Add(Renderer* renderer) {
  for (const auto& r : renderers_)
    if (r == renderer) return;
  renderers_.emplace_back(renderer);
}

bool VisibilitySystem::Seen(const Renderer& r) const {
  // A test's answer comes first, then the rule for untested frustums, and the cameras are asked
  // last.
  if (r.seen_) return *r.seen_;
  if (!testCameraFrustums) return true;
  const Bounds b = r.bounds();
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->Sees(b)) return true;
  return false;
}

void VisibilitySystem::Visibility() {
  std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
  // Callbacks may add renderers; those are looked at from the next frame.
  const std::vector<Ref<Renderer>> walk = renderers_;
  for (const auto& ref : walk) {
    Renderer* r = ref.get();
    if (!r || r->IsDestroying()) continue;
    GameObject* go = r->gameObject();
    const bool visible = go->activeInHierarchy() && r->enabled() && Seen(*r);
    if (visible == r->visible_) continue;
    // Stored before the check below, so an object switched off while visible becomes invisible
    // without a call, and hears OnBecameVisible again once it is back in view.
    r->visible_ = visible;
    if (!go->activeInHierarchy() || go->IsDestroying()) continue;

    // Every behaviour of the object hears it; one destroyed by an earlier call is skipped.
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.emplace_back(b);
    for (const auto& l : listeners) {
      Behaviour* b = l.get();
      // Checked anew for each listener, since an earlier one may have switched off or destroyed
      // the object.
      if (!b || b->IsDestroying() || !go->activeInHierarchy() || go->IsDestroying()) continue;
      if (visible)
        World::Guard(b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
      else
        World::Guard(b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
    }
  }
}
