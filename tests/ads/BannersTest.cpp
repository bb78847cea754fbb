/*
 * Follows the two banner wrappers from request to removal, counting the banners on screen and the
 * calls recorded for each network. A banner is requested once its object has started, so the tests
 * run a few frames before they look. The fixture's second scene serves to show that banners end
 * with the scene that made them.
 */
#include "AdFixture.h"
#include "ads/networks/AdMobBanner.h"
#include "ads/networks/FacebookBaner.h"
#include "platform/services/AdMob.h"
#include "platform/services/AudienceNetwork.h"

namespace {

class Banners : public AdFixture {};

TEST_F(Banners, BothInOneSceneAreRequestedAtTheBottomAndGoWithTheirScene) {
  Make<FacebookBaner>("FacebookBaner");
  Make<AdMobBanner>("AdMobBanner");
  Frames(2);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 2);
  EXPECT_EQ(Calls(AdNetwork::AdMob, "BannerView.Create"), 1);
  // Index 1, because one other call is recorded ahead of the creation.
  EXPECT_EQ(Record(AdNetwork::AdMob).calls.at(1), "BannerView.Create " + AdSettings::Get().admobBannerUnit + " 468x60 bottom");
  EXPECT_EQ(Calls(AdNetwork::Audience, "AdView.Show bottom"), 1);
  EXPECT_EQ(Calls(AdNetwork::AdMob, "MobileAds.Initialize " + AdSettings::Get().admobAppId), 1);
  EXPECT_TRUE(audience::AudienceNetworkAds::IsInitialized());
  // Empties the log, so the check after the scene load sees only what the teardown says.
  Said();

  SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  EXPECT_EQ(Said(), Lines{"AdViewTest was destroyed!"});
  EXPECT_EQ(Calls(AdNetwork::AdMob, "BannerView.Destroy"), 1);
  EXPECT_EQ(Calls(AdNetwork::Audience, "AdView.Dispose"), 1);
}

TEST_F(Banners, ABannerThatNeverLoadedStillSaysItWasDestroyed) {
  Setup(AdNetwork::Audience).fill = false;
  auto* banner = Make<FacebookBaner>("FacebookBaner");
  Frames(2);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  EXPECT_EQ(Said(), Lines{});  // load failures are silent
  Object::Destroy(banner->gameObject());
  Frames(1);
  EXPECT_EQ(Said(), Lines{"AdViewTest was destroyed!"});
}

TEST_F(Banners, LoadingTheBannerTwiceLeavesOneViewTheFirstDisposedBeforeTheSecondIsMade) {
  auto* banner = Make<FacebookBaner>("FacebookBaner");
  banner->LoadBanner();
  banner->LoadBanner();
  // The load at start follows the two calls above, making three views in all; two disposals leave
  // one.
  Frames(2);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 1);
  const Lines& calls = Record(AdNetwork::Audience).calls;
  const auto created = std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.starts_with("AdView.Create"); });
  const auto disposed = std::find(calls.rbegin(), calls.rend(), "AdView.Dispose");
  // Distances count back from the newest call, so a larger one is older: with Dispose, Create and
  // one more call at the end, created is 1 and disposed is 2.
  EXPECT_GT(created - calls.rbegin(), 0);
  EXPECT_GT(disposed - calls.rbegin(), created - calls.rbegin());  // the last dispose came before the last create
  EXPECT_EQ(Calls(AdNetwork::Audience, "AdView.Dispose"), 2);
}

TEST_F(Banners, AnAdMobBannerSwitchedOffIsGoneForGoodAndDestroyedOnce) {
  auto* banner = Make<AdMobBanner>("AdMobBanner");
  Frames(2);
  ASSERT_EQ(AdNetworks::BannersOnScreen(), 1);
  banner->gameObject()->SetActive(false);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  banner->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0) << "switched on again, it does not come back";
  // Switching off a second time must not destroy the view again, so the count below stays 1.
  banner->gameObject()->SetActive(false);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  EXPECT_EQ(Calls(AdNetwork::AdMob, "BannerView.Destroy"), 1);
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 1);
}

TEST_F(Banners, AnAdMobBannerStartedOfflineNeverRequestsOne) {
  Offline();
  Make<AdMobBanner>("AdMobBanner");
  Frames(1);
  Online();
  Frames(3);
  // Being online is looked at when the banner starts; later frames don't make up for it, though
  // the network itself was initialised.
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 0);
  EXPECT_EQ(Calls(AdNetwork::AdMob, "MobileAds.Initialize"), 1);
}

}  // namespace
