/*
 * Follows the two volumes between the stored preferences, the settings sliders and the audio
 * sources. Stored values reach sliders and sources when a scene is created; after that a slider
 * change reaches source and store at a physics step, or the store when the scene is left. The
 * fixture adds the sliders and the sound objects through shape.tweak, and the tests choose the
 * length of a frame to decide whether a physics step takes place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ManagerFixture.h"
#include "game/audio/SetSound.h"
#include "game/audio/SoundManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The settings sliders on the manager, and a SoundManager with its two sources and a SetSound.
class Volumes : public ManagerFixture {
protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    // The tweak reads sliderMax, withHorn and withMusic when a scene is built, so a test has to
    // set them before loading.
    shape.tweak = [this](PlayManager& p) {
      // Each pair joins a pointer to a PlayManager field with the object's name, so one loop body
      // serves both sliders.
      for (auto [field, name] : {std::pair{&PlayManager::EffectSlider, "EffectSlider"},
                                 std::pair{&PlayManager::MusicSlider, "MusicSlider"}}) {
        Slider* slider = GameObject::Create(name)->AddComponent<Slider>();
        slider->SetRange(0.0f, sliderMax);
        p.*field = slider;
      }
      GameObject* go = GameObject::Create("SoundManager");
      // Points at the manager of the latest scene and is replaced at each load.
      sound = go->AddComponent<SoundManager>();
      if (withHorn) {
        sound->Horn = GameObject::Create("Horn", go->transform())->AddComponent<AudioSource>();
        // Kept from playing by itself, so that its play count comes from PlayHorn calls alone.
        sound->Horn->playOnAwake = false;
      }
      if (withMusic) sound->BGMusic = GameObject::Create("BGMusic", go->transform())->AddComponent<AudioSource>();
      // Either source may be missing, in which case its pointer is null and is passed over.
      for (AudioSource* s : {sound->Horn.get(), sound->BGMusic.get()})
        if (s) {
          s->clip = &clip;
          // 0.4 is neither full volume nor a value the tests store, so a source that still has it
          // was plainly left alone.
          s->SetVolume(0.4f);
        }
      go->AddComponent<SetSound>()->soundmanager = sound;
    };
  }

  // Valid while a scene with sliders is open; one test sets both fields to null and so must not
  // call these.
  Slider& Effects() { return *pm().EffectSlider; }
  Slider& Music() { return *pm().MusicSlider; }
  // One frame of exactly one physics step.
  void Step() { Frames(1, 0.02f); }

  AudioClip clip{"horn", 1.0f};
  float sliderMax = 1.0f;
  bool withHorn = true;
  bool withMusic = true;
  SoundManager* sound = nullptr;
};

TEST_F(Volumes, AFirstRunStartsBothSlidersAtFullAndStoresThemAtTheFirstPhysicsStep) {
  SceneManager::LoadScene("PlayOne");
  Frames(1, 0.001f);  // creation and start, no physics step yet
  EXPECT_EQ(Effects().value(), 1.0f);
  EXPECT_EQ(Music().value(), 1.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("lastEffectValue"));
  EXPECT_EQ(sound->Horn->volume(), 0.4f);  // SetSound found nothing stored

  Step();
  // The fallback of -1 can be no volume, so a missing key cannot pass for a stored one.
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue", -1.0f), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue", -1.0f), 1.0f);
  EXPECT_EQ(sound->Horn->volume(), 1.0f);
  EXPECT_EQ(SoundManager::soundInstance.get(), sound);
}

TEST_F(Volumes, StoredVolumesReachTheSlidersAndTheSourcesAtCreation) {
  PlayerPrefs::SetFloat("lastEffectValue", 0.3f);
  PlayerPrefs::SetFloat("lastMusicValue", 0.7f);
  SceneManager::LoadScene("garage");
  // Too short for a physics step, so the values checked below come from creation and start alone.
  Frames(1, 0.001f);
  EXPECT_FLOAT_EQ(Effects().value(), 0.3f);
  EXPECT_FLOAT_EQ(Music().value(), 0.7f);
  EXPECT_FLOAT_EQ(sound->Horn->volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->BGMusic->volume(), 0.7f);
}

TEST_F(Volumes, ASliderChangeReachesSourceAndStoreAtTheNextStepAndNotWhilePaused) {
  Open("PlayOne");
  Step();
  // Moving the slider does not write anything by itself: the store still holds 1 until the step
  // below.
  Music().SetValue(0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue"), 1.0f);
  Step();
  EXPECT_EQ(sound->BGMusic->volume(), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue"), 0.25f);

  // Paused: no physics step, so neither the source nor the store follows.
  Time::timeScale = 0.0f;
  Effects().SetValue(0.5f);
  // Thirty frames pass, but at time scale 0 none of them brings a physics step.
  Frames(30);
  EXPECT_EQ(sound->Horn->volume(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue"), 1.0f);
  Time::timeScale = 1.0f;
  // The slider kept 0.5 through the pause, so the first step afterwards stores it.
  Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue"), 0.5f);
}

TEST_F(Volumes, AChangeMadeWhilePausedIsStoredWhenTheSceneIsLeft) {
  Open("garage");
  Step();
  Time::timeScale = 0.0f;  // the settings page pauses the menu
  Music().SetValue(0.3f);
  Frames(5);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue"), 1.0f);
  // Leaving garage is what writes the value, as time stands still throughout.
  SceneManager::LoadScene("Home");
  Frames(1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("lastMusicValue"), 0.3f);
  // This is the slider of the new scene, which has taken its value from the store.
  EXPECT_FLOAT_EQ(Music().value(), 0.3f);
}

TEST_F(Volumes, TheStoreGetsTheVolumeAsTheSourceClampsIt) {
  // Lets the slider hold 1.5. The source limits that to 1, and the store must get the 1, not the
  // 1.5.
  sliderMax = 2.0f;
  Open("PlayOne");
  Effects().SetValue(1.5f);
  Step();
  EXPECT_EQ(sound->Horn->volume(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue"), 1.0f);
}

TEST_F(Volumes, AManagerWithoutASourceStoresNoVolumeForIt) {
  struct Row {
    bool horn, music;
  };
  for (const Row row : {Row{false, true}, Row{true, false}}) {
    withHorn = row.horn;
    withMusic = row.music;
    Open("PlayOne");
    // Cleared once the scene is open: leaving the last one stored that manager's volumes.
    PlayerPrefs::DeleteAll();
    Step();
    // The key appears exactly when the source exists, though both sliders are there in either
    // case.
    EXPECT_EQ(PlayerPrefs::HasKey("lastEffectValue"), row.horn);
    EXPECT_EQ(PlayerPrefs::HasKey("lastMusicValue"), row.music);
  }
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(Volumes, WithoutSlidersTheSourcesKeepAndStoreTheirOwnVolumes) {
  PlayerPrefs::SetFloat("lastMusicValue", 0.6f);
  // The earlier tweak is copied into the new one before the assignment, so the scene is first
  // built as usual and then loses its sliders.
  shape.tweak = [inner = shape.tweak](PlayManager& p) {
    inner(p);
    p.EffectSlider = nullptr;
    p.MusicSlider = nullptr;
  };
  Open("PlayOne");
  Step();
  // Nothing was stored for effects, so the horn's own 0.4 is written. The music source took the
  // stored 0.6 and writes it back unchanged.
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue"), 0.4f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("lastMusicValue"), 0.6f);
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

// SQLite keeps a NaN as NULL and reads it back as NaN: such a volume counts as never stored.
TEST_F(Volumes, AStoredVolumeThatIsNoNumberReadsAsFullAndBothVolumesAreStoredAgain) {
  PlayerPrefs::SetFloat("lastEffectValue", std::numeric_limits<float>::quiet_NaN());
  SceneManager::LoadScene("PlayOne");
  Frames(1, 0.001f);
  EXPECT_EQ(Effects().value(), 1.0f);
  EXPECT_EQ(sound->Horn->volume(), 1.0f);

  // Changing the other volume shows that the bad effects value does not stop music from being
  // stored in the same step.
  Music().SetValue(0.25f);
  Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue", -1.0f), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue", -1.0f), 0.25f);
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(Volumes, ANaNOnTheEffectsSliderIsRefusedAndBothVolumesAreStillStored) {
  Open("PlayOne");
  const float effects = Effects().value();
  // The slider throws and keeps its old value, so no NaN can travel on to the source or the store.
  EXPECT_THROW(Effects().SetValue(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
  EXPECT_EQ(Effects().value(), effects);
  Music().SetValue(0.25f);
  Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("lastMusicValue", -1.0f), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("lastEffectValue", -1.0f), effects);
  EXPECT_EQ(sound->BGMusic->volume(), 0.25f);
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(Volumes, HornPlaysFromItsStartAndMusicOnlyFlipsItsPlayAtStartFlag) {
  Open("PlayOne");
  sound->PlayHorn();
  // Lets the horn move on from its start, so a time of 0 after the second call shows that it began
  // again.
  Seconds(0.5f);
  sound->PlayHorn();
  EXPECT_EQ(sound->Horn->playCount(), 2);
  EXPECT_EQ(sound->Horn->time(), 0.0f);

  // The flag and the playing state are compared with what they were, so the test does not depend
  // on how the source begins.
  const bool flag = sound->BGMusic->playOnAwake;
  const bool playing = sound->BGMusic->isPlaying();
  sound->PlayMusic();
  EXPECT_EQ(sound->BGMusic->playOnAwake, !flag);
  EXPECT_EQ(sound->BGMusic->isPlaying(), playing);
  sound->PlayMusic();
  EXPECT_EQ(sound->BGMusic->playOnAwake, flag);
}

}  // namespace
