/*
 * Keeps the play state of one clip: enabling may start it, disabling stops it, and Play hands the
 * source to AudioSystem, which then calls Advance while it plays.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/media/AudioSystem.h"

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetVolume(float v) {
  // Checked by hand because clamp would let a NaN through.
  if (std::isnan(v)) throw std::invalid_argument("audio source " + name + ": volume is not a number");
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("audio source " + name + " has no clip to play");
    return;
  }
  ++plays_;
  time_ = 0.0;
  playing_ = true;
  World::Current().System<AudioSystem>().Add(this);
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0;
}

void AudioSource::Advance(float dt) {
  const AudioClip* c = clip.get();
  if (!c) {
    Stop();
    return;
  }
  time_ += dt;
  if (time_ < c->length) return;
  // A looping clip wraps; any other ends and rests at its start.
  if (loop && c->length > 0.0f)
    time_ = std::fmod(time_, static_cast<double>(c->length));
  else
    Stop();
}
