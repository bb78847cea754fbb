/*
 * Walks the interstitial chain: the AdMob wrapper shows its ad or hands on to the Audience
 * wrapper, which shows its own loaded ad or else asks the third network and starts a load for the
 * next call. Since each step logs a fixed line, the log gives the order in which control passed.
 * MakeChain starts the wrappers and runs the frames their first load needs; network behaviour that
 * should affect that load must be set before it. Said returns the log and empties it, so each
 * check sees only the lines since the previous one.
 */
#include "AdFixture.h"
#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/AdmobRetryInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "ads/networks/PlacementIntAds.h"
#include "ads/networks/chart_Ads.h"
#include "platform/services/AudienceNetwork.h"
#include "platform/services/ThirdAdNetwork.h"

namespace {

constexpr const char* kNotReady = "Interstitial ad not ready at the moment! Please try again later!";
constexpr const char* kThirdShown = "Showing the third network's interstitial";

class InterstitialChain : public AdFixture {
protected:
  // The chain as the first scene holds it, started.
  void MakeChain() {
    admob = Make<AdmobManagerInt>("AdmobManagerInt");
    facebook = Make<FacebookAdManagerInt>("FacebookAdManagerInt");
    third = Make<PlacementIntAds>("PlacementIntAds");
    // Not kept in a member, as tests reach this one through its static instance.
    Make<chart_Ads>("chart_Ads");
    Frames(2);  // started, and the AdMob request at start answered
  }
  AdmobManagerInt* admob = nullptr;
  FacebookAdManagerInt* facebook = nullptr;
  PlacementIntAds* third = nullptr;
};

TEST_F(InterstitialChain, OfflineNothingIsRequestedAndNothingLogged) {
  Offline();
  MakeChain();
  for (int i = 0; i < 3; ++i) {
    admob->ShowAdmobInt();
    facebook->ShowInterstitial();
    chart_Ads::chart_AdsInstance->ShowAds();
    Frames(2);
  }
  EXPECT_EQ(Said(), Lines{});
  // Load counts can't be negative, so a sum of 0 means that neither network was asked.
  EXPECT_EQ(Record(AdNetwork::AdMob).loads + Record(AdNetwork::Audience).loads, 0);
  EXPECT_EQ(Calls(AdNetwork::Third, "Advertisement.Show"), 0);
}

TEST_F(InterstitialChain, StartedOfflineThenOnlineNoAdMobInterstitialIsEverRequested) {
  Offline();
  MakeChain();
  Online();
  // The AdMob wrapper requests its ad only when it starts, which happened offline, so this call
  // can do no more than hand on.
  admob->ShowAdmobInt();
  Frames(5);
  admob->ShowAdmobInt();
  Frames(5);
  // The bare prefix matches any recorded call on an interstitial, be it creation, load or show.
  EXPECT_EQ(Calls(AdNetwork::AdMob, "InterstitialAd"), 0);
  const Lines said = Said();
  // The frames in between add lines about the Audience load, so only the first three, from the
  // first call, are compared.
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ((Lines{said[0], said[1], said[2]}), (Lines{"request ads", kThirdShown, "Request Ads"}));
}

TEST_F(InterstitialChain, OnlineTheAdMobAdIsRequestedAtStartShownOnceThenEveryCallFallsThrough) {
  MakeChain();
  // The answer to the request made at start arrived during the frames in MakeChain.
  EXPECT_EQ(Said(), Lines{"HandleAdLoaded event received"});
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 1);

  admob->ShowAdmobInt();
  Frames(2);
  EXPECT_EQ(Said(), (Lines{"Admob INT", "HandleAdOpened event received", "HandleAdClosed event received"}));

  admob->ShowAdmobInt();
  // No frame has run since the call: the three lines are written within it, the AdMob step first,
  // then the third network, then the Audience load.
  EXPECT_EQ(Said(), (Lines{"request ads", kThirdShown, "Request Ads"}));
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 1);  // never requested again
  EXPECT_EQ(Record(AdNetwork::AdMob).shows, 1);
}

// Nothing loaded anywhere: each step logs in its order and hands on; the third network shows or
// says it is not ready.
class FallThrough : public InterstitialChain, public ::testing::WithParamInterface<bool> {};

TEST_P(FallThrough, AFailedAdMobLoadHandsOnInOrder) {
  const bool thirdReady = GetParam();
  // Set ahead of MakeChain, because the AdMob request goes out as soon as the wrapper starts.
  Setup(AdNetwork::AdMob).fill = false;
  Setup(AdNetwork::AdMob).failMessage = "No fill";
  Setup(AdNetwork::Third).ready = thirdReady;
  MakeChain();
  EXPECT_EQ(Said(), Lines{"HandleFailedToReceiveAd event received with message: No fill"});
  admob->ShowAdmobInt();
  EXPECT_EQ(Said(), (Lines{"request ads", thirdReady ? kThirdShown : kNotReady, "Request Ads"}));
  EXPECT_EQ(Record(AdNetwork::Third).shows, thirdReady ? 1 : 0);
  // The Audience load is started whether or not the third network had an ad to show.
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);
}

INSTANTIATE_TEST_SUITE_P(ThirdNetwork, FallThrough, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ready" : "NotReady"; });

TEST_F(InterstitialChain, TheAudienceAdLoadedOnDemandIsShownAtTheNextCallWithoutTheThirdNetwork) {
  MakeChain();
  // The load now takes three frames, which the Frames(3) below lets pass. It can be set after
  // MakeChain because the Audience wrapper loads on demand.
  Setup(AdNetwork::Audience).frames = 3;
  facebook->ShowInterstitial();
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);
  Frames(3);
  Said();
  // The first call has already asked the third network, so the count is compared before and after
  // instead of with 0.
  const int thirdAsked = Calls(AdNetwork::Third, "Advertisement.IsReady");

  facebook->ShowInterstitial();
  EXPECT_EQ(Said(), Lines{"FB ads Show"});
  EXPECT_EQ(Calls(AdNetwork::Third, "Advertisement.IsReady"), thirdAsked);
  EXPECT_EQ(Record(AdNetwork::Audience).shows, 1);
  Frames(3);
  EXPECT_EQ(Said(), Lines{"Orvy+ Interstitial ad did close."});
  EXPECT_EQ(Calls(AdNetwork::Audience, "InterstitialAd.Dispose"), 1);
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);  // no new load after the close

  // Used up: the next call goes to the third network and loads again.
  facebook->ShowInterstitial();
  EXPECT_EQ(Said(), (Lines{kThirdShown, "Request Ads"}));
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 2);
}

TEST_F(InterstitialChain, AFailedAudienceLoadIsLoggedAndNotRetried) {
  MakeChain();
  Setup(AdNetwork::Audience).fill = false;
  Setup(AdNetwork::Audience).failMessage = "Network Error";
  facebook->ShowInterstitial();
  Frames(3);
  const Lines said = Said();
  // Earlier lines come from the third network and the load request; the failure arrives frames
  // later and so stands last.
  EXPECT_EQ(said.back(), "Orvy+ Interstitial ad failed to load with error: Network Error");
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);
}

TEST_F(InterstitialChain, TwoSecondStepCallsInOneFrameStartTwoLoadsAndAskTheThirdNetworkTwice) {
  MakeChain();
  Said();
  facebook->ShowInterstitial();
  // No frame has passed, so the first load is unanswered and this call again finds no ad to show.
  facebook->ShowInterstitial();
  EXPECT_EQ(Said(), (Lines{kThirdShown, "Request Ads", kThirdShown, "Request Ads"}));
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 2);
  EXPECT_EQ(Record(AdNetwork::Third).shows, 2);
  Frames(1);
  // Both loads report; the newer ad is the one kept and shown.
  EXPECT_EQ(Said(), (Lines{"Orvy+ Interstitial ad loaded.", "Orvy+ Interstitial ad loaded."}));
  facebook->ShowInterstitial();
  EXPECT_EQ(Said(), Lines{"FB ads Show"});
  EXPECT_EQ(Record(AdNetwork::Audience).shows, 1);
}

TEST_F(InterstitialChain, TheRetryWrapperRequestsAgainAndNeverHandsOver) {
  MakeChain();
  // The chain already has its AdMob ad, so the missing fill affects only the retry wrapper made
  // next.
  Setup(AdNetwork::AdMob).fill = false;
  auto* retry = Make<AdmobRetryInt>("AdmobRetryInt");
  Frames(2);
  Said();
  // Both other networks were used while the chain started, so their call counts are noted here and
  // must be the same after the retry wrapper's calls.
  const int audience = static_cast<int>(Record(AdNetwork::Audience).calls.size());
  const int third = static_cast<int>(Record(AdNetwork::Third).calls.size());

  retry->ShowAdmobInt();
  EXPECT_EQ(Said(), Lines{"request ads"});
  Frames(1);
  EXPECT_EQ(Said(), Lines{"HandleFailedToReceiveAd event received with message: No fill"});
  // Unlike the chain's wrapper, this one requests again on a call that finds no ad.
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 3);  // the chain's, the retry's at start, this one

  Setup(AdNetwork::AdMob).fill = true;
  retry->ShowAdmobInt();
  Frames(1);
  retry->ShowAdmobInt();
  // One round in full: the first call finds nothing and requests, the frame brings the ad, the
  // second call shows it.
  EXPECT_EQ(Said(), (Lines{"request ads", "HandleAdLoaded event received", "Admob INT"}));
  EXPECT_EQ(Record(AdNetwork::Audience).calls.size(), static_cast<std::size_t>(audience));
  EXPECT_EQ(Record(AdNetwork::Third).calls.size(), static_cast<std::size_t>(third));

  Offline();
  retry->ShowAdmobInt();
  EXPECT_EQ(Said(), Lines{});
}

TEST_F(InterstitialChain, ALaterScenesCopiesGoAndTheFirstWrappersKeepTheirLoadedAd) {
  MakeChain();
  // Loads an Audience ad in the first scene; the last check shows that it is still held after the
  // scene change.
  facebook->ShowInterstitial();
  Frames(1);
  SceneManager::LoadScene(1);
  Frames(1);
  auto* admob2 = Make<AdmobManagerInt>("AdmobManagerInt");
  auto* facebook2 = Make<FacebookAdManagerInt>("FacebookAdManagerInt");
  auto* third2 = Make<PlacementIntAds>("PlacementIntAds");
  const Ref<AdmobRetryInt> retry2 = Make<AdmobRetryInt>("AdmobRetryInt");
  Make<chart_Ads>("chart_Ads");
  // Held as Ref because the copies are destroyed within the next frames: a Ref then tests false,
  // while a raw pointer would dangle.
  const Ref<GameObject> copies[] = {admob2->gameObject(), facebook2->gameObject(), third2->gameObject()};
  Frames(2);
  for (const auto& copy : copies) EXPECT_FALSE(copy);
  EXPECT_TRUE(retry2);  // the first of its kind stays
  EXPECT_EQ(AdmobManagerInt::Instance(), admob);
  EXPECT_EQ(FacebookAdManagerInt::Instance(), facebook);
  EXPECT_EQ(PlacementIntAds::Instance(), third);
  EXPECT_EQ(FindObjectsOfType<chart_Ads>().size(), 1u);
  // One load is the first wrapper's from the old scene, the other the retry wrapper's; a started
  // copy would have made it 3.
  EXPECT_EQ(Calls(AdNetwork::AdMob, "InterstitialAd.LoadAd"), 2);  // the copies never started: only the retry's
  EXPECT_EQ(Calls(AdNetwork::Third, "Advertisement.Initialize"), 1);

  Said();
  FacebookAdManagerInt::Instance()->ShowInterstitial();
  EXPECT_EQ(Said(), Lines{"FB ads Show"});
}

TEST_F(InterstitialChain, AtStartTheWrappersSetUpTheirNetworksAndTheTestDeviceStaysOutOfTheLog) {
  MakeChain();
  EXPECT_EQ(audience::AdSettings::TestDevices(), Lines{AdSettings::Get().audienceTestDeviceHash});
  EXPECT_TRUE(ThirdAdNetwork::isInitialized());
  EXPECT_EQ(ThirdAdNetwork::gameId(), AdSettings::Get().thirdGameId);
  EXPECT_TRUE(ThirdAdNetwork::testMode());
  EXPECT_EQ(third->IntPlacementID, "video");
  // Neither network is initialised by the chain: the banners and the rewarded video do that.
  EXPECT_EQ(Calls(AdNetwork::AdMob, "MobileAds.Initialize"), 0);
  EXPECT_FALSE(audience::AudienceNetworkAds::IsInitialized());
  // Said is not called earlier in this test, as it would remove the lines that are searched here.
  for (const LogEntry& e : Log::Entries())
    EXPECT_EQ(e.text.find(AdSettings::Get().audienceTestDeviceHash), std::string::npos) << e.text;
}

}  // namespace
