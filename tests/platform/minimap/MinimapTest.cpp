#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/media/Camera.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapItem.h"
#include "platform/ui/Widgets.h"

namespace {

class MinimapTest : public TestWorld {
protected:
  // A scene with the game's two values behind providers, as the scene builder hands them in.
  void Scene() {
    Build([&] {
      place = GameObject::Create("MapTransform");
      place->transform()->SetLocalPosition({1500, -1, 1500});
      GameObject* ui = GameObject::Create("MiniMap");
      panel = ui->AddComponent<RectTransform>();
      panel->anchorMin = {0.78f, 0.62f};
      panel->anchorMax = {0.99f, 0.98f};
      map = ui->AddComponent<Minimap>();
      map->panel = panel;
      map->mapPlacement = [this] { return place->transform(); };
      map->cameraHeight = [this] { return height; };
      truck = GameObject::Create("Player");
      pick = GameObject::Create("PickPoint0");
      pick->transform()->SetLocalPosition({20, 0, 40});
      item = pick->AddComponent<MinimapItem>();
    });
    Frames(1);
  }
  GameObject* place = nullptr;
  GameObject* truck = nullptr;
  GameObject* pick = nullptr;
  RectTransform* panel = nullptr;
  Minimap* map = nullptr;
  MinimapItem* item = nullptr;
  float height = 1.0f;
};

TEST_F(MinimapTest, PlaneGoesToTheGivenPlaceAndCameraFollowsTheTargetAtTheGivenHeight) {
  Scene();
  ASSERT_TRUE(map->mapPlane);
  EXPECT_EQ(map->mapPlane->transform()->position(), glm::vec3(1500, -1, 1500));
  // Moving the place later does not move the plane: it is read when the plane is made.
  place->transform()->SetLocalPosition({0, 0, 0});
  ASSERT_TRUE(map->mapCamera);
  EXPECT_EQ(GameObject::FindWithTag("miniMapCamera"), map->mapCamera->gameObject());

  map->SetTarget(truck);
  truck->transform()->SetLocalPosition({300, 2, -40});
  Frames(1);
  EXPECT_EQ(map->mapCamera->transform()->position(), glm::vec3(300, 1, -40));
  EXPECT_GT(glm::dot(map->mapCamera->transform()->forward(), glm::vec3(0, -1, 0)), 0.999f);
  height = 150.0f;
  Frames(1);
  EXPECT_EQ(map->mapCamera->transform()->position().y, 150.0f);
  height = 0.0f;  // the minimap's own rule
  Frames(1);
  EXPECT_EQ(map->mapCamera->transform()->position().y, map->defaultHeight);
  EXPECT_EQ(map->mapPlane->transform()->position(), glm::vec3(1500, -1, 1500));

  // Re-parented under the vehicle, as the game does, it still follows in world space.
  map->mapCamera->transform()->SetParent(truck->transform());
  truck->transform()->SetLocalPosition({310, 2, -40});
  Frames(1);
  EXPECT_EQ(map->mapCamera->transform()->position(), glm::vec3(310, map->defaultHeight, -40));
}

TEST_F(MinimapTest, FullScreenSpreadsThePanelAndSmallRestoresItsAnchors) {
  Scene();
  EXPECT_FALSE(map->isFullScreen());
  map->ToggleFullScreen();
  EXPECT_TRUE(map->isFullScreen());
  EXPECT_EQ(panel->anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(panel->anchorMax, glm::vec2(1, 1));
  map->SendMessage("ToggleFullScreen");
  EXPECT_FALSE(map->isFullScreen());
  EXPECT_EQ(panel->anchorMin, glm::vec2(0.78f, 0.62f));
  EXPECT_EQ(panel->anchorMax, glm::vec2(0.99f, 0.98f));
}

TEST_F(MinimapTest, ItemIconShowsHidesApartFromItsObjectAndIsDestroyedAtOnce) {
  Scene();
  map->SetTarget(truck);
  Frames(1);
  GameObject* icon = item->iconObject();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent(), map->iconLayer.get());
  EXPECT_TRUE(item->iconVisible());
  EXPECT_EQ(icon->transform()->localPosition(), glm::vec3(10, 20, 0));  // 20, 40 m at 0.5 px/m

  // A pick point switched off with its item still shown: no icon; back on: the icon again.
  pick->SetActive(false);
  EXPECT_FALSE(item->iconVisible());
  EXPECT_TRUE(item->isShown());
  pick->SetActive(true);
  EXPECT_TRUE(item->iconVisible());
  item->HideItem();
  EXPECT_FALSE(item->iconVisible());
  pick->SetActive(false);
  pick->SetActive(true);
  EXPECT_FALSE(item->iconVisible());
  item->ShowItem();
  EXPECT_TRUE(item->iconVisible());

  Ref<GameObject> iconRef = icon;
  item->DestroyItem(true);
  EXPECT_FALSE(iconRef);  // gone at once, not at the end of the frame
  item->ShowItem();
  EXPECT_TRUE(item->isDestroyed());
  EXPECT_FALSE(item->iconVisible());
  EXPECT_EQ(item->iconObject(), nullptr);
}

TEST_F(MinimapTest, DelayedDestroyAndDestroyingTheMarkedObjectRemoveTheIconAtFrameEnd) {
  Scene();
  Ref<GameObject> icon = item->iconObject();
  ASSERT_TRUE(icon);
  item->DestroyItem(false);
  EXPECT_TRUE(icon);
  Frames(1);
  EXPECT_FALSE(icon);

  GameObject* drop = GameObject::Create("DropPoint");
  Ref<GameObject> dropIcon = drop->AddComponent<MinimapItem>()->iconObject();
  ASSERT_TRUE(dropIcon);
  Object::Destroy(drop);
  Frames(2);  // the item goes at the first frame's end, its icon at the next
  EXPECT_FALSE(dropIcon);
}

TEST_F(MinimapTest, ItemWithoutAMinimapKeepsItsStateAndGetsAnIconOnceOneExists) {
  GameObject* lone = GameObject::Create("Lone");
  auto* solo = lone->AddComponent<MinimapItem>();
  solo->HideItem();
  EXPECT_EQ(solo->iconObject(), nullptr);
  EXPECT_FALSE(solo->isShown());
  Scene();
  ASSERT_NE(solo->iconObject(), nullptr);
  EXPECT_FALSE(solo->iconVisible());
}

}  // namespace
