#pragma once
#include "platform/engine/Component.h"
#include "platform/media/AudioClip.h"

// Plays one clip. Headless nothing is heard: the source keeps its play state and position, which
// run on unscaled time (sound goes on while the game is paused) and end with a non-looping clip.
class AudioSource : public Behaviour {
public:
  Ref<AudioClip> clip;
  // Plays whenever the source is enabled on an active object (the play-at-start flag).
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;

  void OnEnable() override;
  void OnDisable() override;

  float volume() const { return volume_; }
  // Kept within 0..1; throws when `v` is not a number.
  void SetVolume(float v);

  // From the start of the clip; a source without a clip logs a warning and stays silent.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  // How many times playing has started.
  int playCount() const { return plays_; }

  // The audio phase: moves the play position on.
  void Advance(float dt);

private:
  float volume_ = 1.0f;
  bool playing_ = false;
  double time_ = 0.0;
  int plays_ = 0;
};
