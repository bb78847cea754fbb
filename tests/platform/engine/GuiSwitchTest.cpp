/*
 * Checks that OnGUI calls stop while GUI::enabled is false, resume when it is true, and that a new
 * world turns it back on.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/GUI.h"

namespace {

class GuiSwitch : public TestWorld {};

struct Drawer : Behaviour {
  int passes = 0;
  void OnGUI() override { ++passes; }
};

TEST_F(GuiSwitch, TheGuiPassRunsOnlyWhileTheSwitchIsOnAndANewWorldStartsWithItOn) {
  Drawer* d = nullptr;
  Build([&] { d = GameObject::Create("Drawer")->AddComponent<Drawer>(); });
  Frames(1);
  EXPECT_EQ(d->passes, 1);
  GUI::enabled = false;
  Frames(3);
  EXPECT_EQ(d->passes, 1);
  GUI::enabled = true;
  Frames(1);
  EXPECT_EQ(d->passes, 2);

  // Left off on purpose, so the final check passes only if replacing the world resets it.
  GUI::enabled = false;
  world.reset();
  world = std::make_unique<World>();
  EXPECT_TRUE(GUI::enabled);
}

}  // namespace
