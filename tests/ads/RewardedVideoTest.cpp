/*
 * Plays rewarded videos of three ad networks through their scene wrappers and compares the log
 * lines and the load and show counts with what the simulated networks were told to do. `Setup()`
 * decides how many frames an answer takes and whether an ad is delivered, so it is called before
 * the request it should affect. `Said()` returns the lines logged since its last call, which is
 * why each expectation covers just the step before it and a bare call throws earlier lines away.
 */
#include "AdFixture.h"
#include "ads/networks/AdmobvideoReward.h"
#include "ads/networks/FacebookadManagervideo.h"
#include "ads/networks/PlacementVideoAds.h"
#include "platform/services/AudienceNetwork.h"
#include "platform/services/ThirdAdNetwork.h"

namespace {

class RewardedVideo : public AdFixture {
protected:
  // The free-money button's wrapper as its scene holds it, started; its first load is still out.
  FacebookadManagervideo* MakeVideo(int loadFrames) {
    // Set before the wrapper exists, because its start sends the first load and would otherwise
    // use the old delay.
    Setup(AdNetwork::Audience).frames = loadFrames;
    auto* video = Make<FacebookadManagervideo>("FacebookadManagervideo");
    Frames(1);
    return video;
  }
};

TEST_F(RewardedVideo, BeforeTheFirstAdHasLoadedTheButtonStartsOneLoadAndShowsNothing) {
  // Ten frames keep the first load out for the whole test, so the button meets an ad that is not
  // there yet.
  auto* video = MakeVideo(10);
  EXPECT_EQ(Said(), Lines{"Loading rewardedVideo ad..."});
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);

  video->ShowRewardedVideo();
  EXPECT_EQ(Said(), (Lines{"FB Video Request", "Loading rewardedVideo ad...", "Ad not loaded. Click load to request an ad."}));
  // One load from the start and one from the button. The button does not wait for the new load,
  // hence no show.
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 2);
  EXPECT_EQ(Record(AdNetwork::Audience).shows, 0);
  EXPECT_EQ(FacebookadManagervideo::instance.get(), video);
}

TEST_F(RewardedVideo, ALoadedVideoIsShownWatchedAndClosedAndGrantsNothing) {
  auto* video = MakeVideo(1);
  // The frame in `MakeVideo` sent the load; this one brings its answer.
  Frames(1);
  EXPECT_EQ(Said(), (Lines{"Loading rewardedVideo ad...", "RewardedVideo ad loaded.",
                           "Ad loaded and is valid. Click show to present!"}));

  video->ShowRewardedVideo();
  EXPECT_EQ(Said(), (Lines{"FB Video Show", ""}));
  Frames(2);
  // The activity that goes after the close says nothing.
  EXPECT_EQ(Said(), (Lines{"RewardedVideo ad logged impression.", "Rewarded video ad validated by server",
                           "Rewarded video ad did close."}));
  EXPECT_EQ(Record(AdNetwork::Audience).shows, 1);
  EXPECT_EQ(Record(AdNetwork::Audience).loads, 1);  // nothing loads after a show

  // Disposed at the close, and not again when the scene goes.
  Object::Destroy(video->gameObject());
  Frames(1);
  EXPECT_EQ(Said(), Lines{"RewardedVideoAdTest was destroyed!"});
  EXPECT_EQ(Calls(AdNetwork::Audience, "RewardedVideoAd.Dispose"), 1);
}

TEST_F(RewardedVideo, AnActivityDestroyedWithoutACloseSaysTheGameShouldResume) {
  auto* video = MakeVideo(1);
  Frames(1);
  // Stretches the show to five frames, so the activity can be taken away while the video is still
  // running and before a close arrives.
  Setup(AdNetwork::Audience).frames = 5;
  video->ShowRewardedVideo();
  Frames(1);
  Said();
  audience::RewardedVideoAd::LeaveShownVideos();
  // One frame more than the show would take, so a late close would have shown up among the lines.
  Frames(6);
  EXPECT_EQ(Said(), (Lines{"Rewarded video activity destroyed without being closed first.",
                           "Game should resume. User should not get a reward."}));
}

TEST_F(RewardedVideo, AVideoTheServerDoesNotValidateOnlySaysSo) {
  audience::RewardedVideoAd::serverValidates = false;
  auto* video = MakeVideo(1);
  Frames(1);
  video->ShowRewardedVideo();
  Frames(2);
  // The flag is static and is put back before the check, so later tests get the usual answer
  // whether or not this one passes.
  audience::RewardedVideoAd::serverValidates = true;
  const Lines said = Said();
  EXPECT_NE(std::find(said.begin(), said.end(), "Rewarded video ad not validated, or no response from server"), said.end());
}

TEST_F(RewardedVideo, OfflineTheButtonDoesNothingHere) {
  auto* video = MakeVideo(1);
  Frames(1);
  // The video is already loaded when the connection goes, so the silence comes from being offline
  // and not from a missing ad.
  Offline();
  Said();
  video->ShowRewardedVideo();
  Frames(3);
  EXPECT_EQ(Said(), Lines{});
  EXPECT_EQ(Record(AdNetwork::Audience).shows, 0);
}

TEST_F(RewardedVideo, ALaterScenesWrapperBecomesTheInstanceAndTheFirstGoesWithItsScene) {
  auto* first = MakeVideo(1);
  SceneManager::LoadScene(1);
  Frames(1);
  // This wrapper does not outlive its scene, unlike objects that are kept across scenes.
  EXPECT_EQ(Said().back(), "RewardedVideoAdTest was destroyed!");
  EXPECT_FALSE(FacebookadManagervideo::instance);  // a caller finds none and skips
  (void)first;
  auto* second = Make<FacebookadManagervideo>("FacebookadManagervideo");
  // Registered as soon as it is made, before its first frame.
  EXPECT_EQ(FacebookadManagervideo::instance.get(), second);
}

TEST_F(RewardedVideo, TheAdMobRewardedAdLogsEveryEventAndRequestsAgainWhenNotLoaded) {
  auto* reward = Make<AdmobvideoReward>("AdmobvideoReward");
  EXPECT_EQ(AdmobvideoReward::Instance.get(), reward);
  // One frame for the start with its request, one for the answer.
  Frames(2);
  EXPECT_EQ(Said(), Lines{"HandleRewardedAdLoaded event received"});
  reward->ShowAdmobVideo();
  Frames(2);
  EXPECT_EQ(Said(), (Lines{"Admob Video", "HandleRewardedAdOpening event received",
                           "HandleRewardedAdRewarded event received for 10 coins", "HandleRewardedAdClosed event received"}));

  // Changed only after the first ad has been used up, so the next press finds none loaded, asks
  // again and gets the failure.
  Setup(AdNetwork::AdMob).fill = false;
  Setup(AdNetwork::AdMob).failMessage = "No fill";
  reward->ShowAdmobVideo();
  Frames(1);
  EXPECT_EQ(Said(), (Lines{"request ads", "HandleRewardedAdFailedToLoad event received with message: No fill"}));
  // The load at the start and the repeat by the button. Closing the ad did not ask for a new one
  // by itself.
  EXPECT_EQ(Record(AdNetwork::AdMob).loads, 2);

  Offline();
  reward->ShowAdmobVideo();
  // Without a connection not even the request is tried, so "request ads" is missing as well.
  EXPECT_EQ(Said(), Lines{});
}

TEST_F(RewardedVideo, TheThirdNetworksVideoShowsWhenReadyAndWarnsOnlyOnAFailedShow) {
  auto* video = Make<PlacementVideoAds>("PlacementVideoAds");
  // Held as a `Ref`, which turns false once the object is destroyed; a raw pointer could not tell.
  const Ref<PlacementVideoAds> copy = Make<PlacementVideoAds>("PlacementVideoAds");
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(ThirdAdNetwork::listenerCount(), 1u);  // the copy's removal touched nothing
  EXPECT_EQ(video->VideoPlacementID, "rewardedVideo");

  struct Row {
    bool ready, fill, skip;
    Lines said;
  };
  // A finished and a skipped video are both silent here. A show that fails and a video that is not
  // ready each have their own line.
  for (const Row& row : {Row{true, true, false, {}}, Row{true, true, true, {}},
                         Row{true, false, false, {"The ad did not finish due to an error."}},
                         Row{false, true, false, {"Rewarded video is not ready at the moment! Please try again later!"}}}) {
    AdNetworkSetup& setup = Setup(AdNetwork::Third);
    setup.ready = row.ready;
    setup.fill = row.fill;
    setup.skip = row.skip;
    Said();
    video->ShowRewardedVideo();
    Frames(2);
    EXPECT_EQ(Said(), row.said) << row.ready << row.fill << row.skip;
  }
  // Four rows but three shows: the row that is not ready never reaches the network's show.
  EXPECT_EQ(Record(AdNetwork::Third).shows, 3);

  Object::Destroy(video->gameObject());
  Frames(1);
  EXPECT_EQ(ThirdAdNetwork::listenerCount(), 0u);
}

}  // namespace
