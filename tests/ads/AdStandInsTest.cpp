/*
 * Runs the ad wrappers and the bridge object in a world with two empty scenes. SetUp enters the
 * first scene, so a test can load the second and see which copies persist. Results are read from
 * the static instances and from the log.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "ads/networks/chart_Ads.h"
#include "ads/promo/Sprite_Saver.h"
#include "ads/publisher/DravoSdk.h"

namespace {

class AdStandIns : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    SceneManager::SetBuildTable({{"one", [] {}}, {"two", [] {}}});
    SceneManager::LoadScene(0);
    Frames(1);
  }
  template <class T>
  T* Make(const char* name) {
    T* c = nullptr;
    Build([&] { c = GameObject::Create(name)->AddComponent<T>(); });
    return c;
  }
};

TEST_F(AdStandIns, TheFirstCopyOfEachPersistentOneStaysAcrossLoadsAndLaterCopiesGo) {
  auto* admob = Make<AdmobManagerInt>("Admob");
  auto* facebook = Make<FacebookAdManagerInt>("Facebook");
  auto* chart = Make<chart_Ads>("Chart");
  auto* sdk = Make<DravoSdk>("Bridge");
  auto* holder = Make<Sprite_Saver>("Holder");
  EXPECT_EQ(sdk->gameObject()->name, "DravoSdk");

  SceneManager::LoadScene(1);
  Frames(1);
  auto* admob2 = Make<AdmobManagerInt>("Admob");
  Make<FacebookAdManagerInt>("Facebook");
  Make<chart_Ads>("Chart");
  auto* sdk2 = Make<DravoSdk>("Bridge2");
  Make<Sprite_Saver>("Holder");
  EXPECT_EQ(sdk2->gameObject()->name, "DravoSdk");  // named before it goes
  // The later copy is marked as soon as it is made but goes only with the next frame, which is why
  // its name could still be read above.
  EXPECT_TRUE(admob2->IsDestroying());
  Frames(1);

  EXPECT_EQ(AdmobManagerInt::Instance(), admob);
  EXPECT_EQ(FacebookAdManagerInt::Instance(), facebook);
  EXPECT_EQ(chart_Ads::chart_AdsInstance.get(), chart);
  EXPECT_EQ(DravoSdk::Instance(), sdk);
  EXPECT_EQ(Sprite_Saver::_Instance.get(), holder);
  int bridges = 0;
  // Both bridges were renamed, so a surviving second one would make this count 2.
  for (const auto& o : world->objects()) bridges += o->name == "DravoSdk";
  EXPECT_EQ(bridges, 1);
  for (const LogEntry& e : Log::Entries()) EXPECT_EQ(e.level, LogLevel::Info) << e.text;
}

TEST_F(AdStandIns, TheChainHandsOverOnlineAndStaysSilentOffline) {
  auto* admob = Make<AdmobManagerInt>("Admob");
  Make<FacebookAdManagerInt>("Facebook");
  admob->ShowAdmobInt();
  // No frame has run, so no ad is loaded: the first wrapper logs its line and hands over to the
  // second. The size is asserted because the entries are indexed next.
  ASSERT_EQ(Log::Entries().size(), 2u);
  EXPECT_EQ(Log::Entries()[0].text, "request ads");
  EXPECT_EQ(Log::Entries()[1].text, "Request Ads");

  Log::Clear();
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  admob->ShowAdmobInt();
  FacebookAdManagerInt::Instance()->ShowInterstitial();
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(AdStandIns, TheBridgeRecordsTheInterstitialTimeAndIsFoundWhenUnregistered) {
  auto* sdk = Make<DravoSdk>("Bridge");
  Seconds(0.5f);
  sdk->ShowInterstitial();
  EXPECT_NEAR(sdk->curTime, 0.5f, 0.02f);

  // With the registered pointer gone, Instance() has to find the component that still lives in the
  // world.
  DravoSdk::_instance = nullptr;
  EXPECT_EQ(DravoSdk::Instance(), sdk);
}

}  // namespace
