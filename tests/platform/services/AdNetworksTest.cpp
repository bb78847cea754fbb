#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/services/AdMob.h"
#include "platform/services/AudienceNetwork.h"
#include "platform/services/ThirdAdNetwork.h"

namespace {

using Lines = std::vector<std::string>;

class AdNetworkStandIns : public TestWorld {
protected:
  Lines heard;
  // Makes a callback that adds one fixed word to heard. It captures the fixture by pointer and the
  // word by copy, so it may be called long after this returns, but not after the fixture is gone.
  auto Hear(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
};

TEST_F(AdNetworkStandIns, AnAdMobInterstitialLoadsShowsOnceAndClosesAfterItsFrames) {
  // The 3 applies to loading and to showing: the ad is not loaded after 2 frames but is after the
  // third, and it has closed 3 frames after the one in which it opened.
  AdNetworks::Setup(AdNetwork::AdMob).frames = 3;
  auto ad = std::make_shared<admob::InterstitialAd>("unit");
  ad->OnAdLoaded += Hear("loaded");
  ad->OnAdOpening += Hear("opened");
  ad->OnAdClosed += Hear("closed");
  ad->LoadAd(admob::AdRequest::Builder().Build());
  Frames(2);
  EXPECT_FALSE(ad->IsLoaded());
  Frames(1);
  EXPECT_TRUE(ad->IsLoaded());

  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());  // a shown ad is used up
  // A second Show on the used-up ad is noted in calls but opens nothing, so the record ends with
  // two Show lines and shows at 1.
  ad->Show();
  Frames(1);
  EXPECT_EQ(heard, (Lines{"loaded", "opened"}));
  Frames(3);
  EXPECT_EQ(heard, (Lines{"loaded", "opened", "closed"}));
  const AdNetworkRecord& r = AdNetworks::Record(AdNetwork::AdMob);
  EXPECT_EQ(r.loads, 1);
  EXPECT_EQ(r.shows, 1);
  EXPECT_EQ(r.calls, (Lines{"InterstitialAd.Create unit", "InterstitialAd.LoadAd", "InterstitialAd.Show",
                            "InterstitialAd.Show"}));
}

TEST_F(AdNetworkStandIns, AFailedLoadTellsTheMessageAndLeavesNothingLoaded) {
  AdNetworks::Setup(AdNetwork::AdMob).fill = false;
  AdNetworks::Setup(AdNetwork::AdMob).failMessage = "Internal error";
  auto ad = std::make_shared<admob::RewardedAd>("unit");
  std::string message;
  ad->OnAdFailedToLoad += [&](const std::string& m) { message = m; };
  ad->LoadAd({});
  Frames(1);
  EXPECT_EQ(message, "Internal error");
  EXPECT_FALSE(ad->IsLoaded());
}

// Disposed or destroyed, a handle is inert: its pending results are dropped and a second
// dispose does nothing.
TEST_F(AdNetworkStandIns, ADisposedOrDestroyedAdIsInert) {
  auto admobAd = std::make_shared<admob::InterstitialAd>("unit");
  admobAd->OnAdLoaded += Hear("admob loaded");
  admobAd->LoadAd({});
  // No frame has passed yet, so the load's result is still pending and has to be dropped. The load
  // itself stays counted.
  admobAd->Destroy();
  admobAd->Destroy();

  auto video = std::make_shared<audience::RewardedVideoAd>("placement");
  video->RewardedVideoAdDidLoad = Hear("video loaded");
  video->LoadAd();
  Frames(1);
  // The video must be loaded before it is disposed; otherwise Show could return false merely
  // because there was nothing to show.
  ASSERT_TRUE(video->IsValid());
  video->Dispose();
  video->Dispose();
  video->LoadAd();
  EXPECT_FALSE(video->Show());
  Frames(3);

  EXPECT_EQ(heard, (Lines{"video loaded"}));
  EXPECT_FALSE(admobAd->IsLoaded());
  EXPECT_EQ(AdNetworks::Record(AdNetwork::AdMob).loads, 1);
  EXPECT_EQ(AdNetworks::Record(AdNetwork::Audience).loads, 1);  // the load after the dispose started nothing
  EXPECT_EQ(AdNetworks::Record(AdNetwork::Audience).shows, 0);
}

TEST_F(AdNetworkStandIns, AnAudienceAdStopsCallingBackOnceItsRegisteredObjectGoes) {
  GameObject* owner = GameObject::Create("Owner");
  auto ad = std::make_shared<audience::InterstitialAd>("placement");
  ad->Register(owner);
  ad->InterstitialAdDidLoad = Hear("loaded");
  ad->LoadAd();
  // The owner goes while the load is still pending. The test keeps its own pointer to the ad, so
  // the silence comes from the missing owner and not from the ad being freed.
  Object::Destroy(owner);
  Frames(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdNetworkStandIns, ARewardedVideoWatchedToTheEndIsValidatedClosedAndItsActivityGoes) {
  auto video = std::make_shared<audience::RewardedVideoAd>("placement");
  video->RewardedVideoAdDidLoad = Hear("loaded");
  video->RewardedVideoAdWillLogImpression = Hear("impression");
  video->RewardedVideoAdDidSucceed = Hear("validated");
  // Hooked up although it must not fire: an unexpected call would then appear in the list and fail
  // the comparison.
  video->RewardedVideoAdDidFail = Hear("not validated");
  video->RewardedVideoAdDidClose = Hear("closed");
  video->RewardedVideoAdActivityDestroyed = Hear("activity destroyed");
  video->LoadAd();
  Frames(1);
  ASSERT_TRUE(video->Show());
  Frames(2);
  EXPECT_EQ(heard, (Lines{"loaded", "impression", "validated", "closed", "activity destroyed"}));
}

TEST_F(AdNetworkStandIns, BannersAreOnTheScreenFromTheirLoadUntilDisposedOrLetGo) {
  auto admobBanner = std::make_shared<admob::BannerView>("unit", admob::AdSize::FullBanner, admob::AdPosition::Bottom);
  admobBanner->LoadAd({});
  auto view = std::make_shared<audience::AdView>("placement", audience::AdSize::BANNER_HEIGHT_50);
  // A refused Show is not counted, which is why the record ends with one show for this network.
  EXPECT_FALSE(view->Show(audience::AdPosition::BOTTOM));  // not loaded yet
  view->LoadAd();
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  Frames(1);
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 1);  // AdMob's appears by itself, the other waits to be shown
  EXPECT_TRUE(view->Show(audience::AdPosition::BOTTOM));
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 2);

  // Destroy takes the banner off at once, with no frame in between.
  admobBanner->Destroy();
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 1);
  view.reset();
  Frames(1);  // once its last pending callback has gone
  EXPECT_EQ(AdNetworks::BannersOnScreen(), 0);
  // Show was never called on this banner; its appearing after the load is what counts as the show.
  EXPECT_EQ(AdNetworks::Record(AdNetwork::AdMob).shows, 1);
  EXPECT_EQ(AdNetworks::Record(AdNetwork::Audience).shows, 1);
}

// Turns each callback into one line of text with its arguments, so a single comparison checks
// order, placement and result together.
class Listener : public ThirdAdListener {
public:
  Lines events;
  void OnAdsReady(const std::string& p) override { events.push_back("ready " + p); }
  void OnAdsDidError(const std::string& m) override { events.push_back("error " + m); }
  void OnAdsDidStart(const std::string& p) override { events.push_back("start " + p); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override {
    events.push_back("finish " + p + (r == ShowResult::Finished ? " finished" : r == ShowResult::Skipped ? " skipped" : " failed"));
  }
};

TEST_F(AdNetworkStandIns, TheThirdNetworkIsReadyOnceInitialisedAndTellsItsListeners) {
  Listener listener, removed;
  ThirdAdNetwork::RemoveListener(&listener);  // never added: harmless
  ThirdAdNetwork::AddListener(&listener);
  ThirdAdNetwork::AddListener(&removed);
  EXPECT_FALSE(ThirdAdNetwork::IsReady("video"));
  ThirdAdNetwork::Initialize("1234", true);
  // Ready at once after Initialize, with no frame passed and no load asked for.
  EXPECT_TRUE(ThirdAdNetwork::IsReady("video"));
  ThirdAdNetwork::Show("video");
  // Removed after Show but before the frame. It hears nothing, not even the start, so events go
  // out with the frame and only to those still listening then.
  ThirdAdNetwork::RemoveListener(&removed);
  Frames(1);
  EXPECT_EQ(listener.events, (Lines{"start video", "finish video finished", "ready video"}));
  EXPECT_TRUE(removed.events.empty());

  // The flags are fill, skip and ready. Without fill the ad still starts and then fails; when it
  // is not ready there is no start, and no "ready" line follows the failure.
  struct Row {
    bool fill, skip, ready;
    Lines events;
  };
  for (const Row& row : {Row{false, false, true, {"start v", "error No fill", "finish v failed", "ready v"}},
                         Row{true, true, true, {"start v", "finish v skipped", "ready v"}},
                         Row{true, false, false, {"error Placement v is not ready", "finish v failed"}}}) {
    // All three flags are set for each row, so nothing carries over from the row before.
    AdNetworkSetup& setup = AdNetworks::Setup(AdNetwork::Third);
    setup.fill = row.fill;
    setup.skip = row.skip;
    setup.ready = row.ready;
    listener.events.clear();
    EXPECT_EQ(ThirdAdNetwork::IsReady("v"), row.ready);
    ThirdAdNetwork::Show("v");
    Frames(1);
    EXPECT_EQ(listener.events, row.events);
  }
  // Show was called four times but started three times, once for "video" and once for each of the
  // first two rows; the count matches the starts.
  EXPECT_EQ(AdNetworks::Record(AdNetwork::Third).shows, 3);
}

}  // namespace
