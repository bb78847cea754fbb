/*
 * Holds the playing sources, once each, advances them and then drops those that have stopped or
 * gone, which is why AudioSource::Play adds itself anew.
 */
#include "platform/media/AudioSystem.h"

#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"

void AudioSystem::Add(AudioSource* source) {
  for (const auto& s : sources_)
    if (s == source) return;
  sources_.emplace_back(source);
}

void AudioSystem::Animate() {
  for (const auto& s : sources_)
    if (AudioSource* a = s.get(); a && a->isPlaying() && !a->IsDestroying()) a->Advance(Time::unscaledDeltaTime);
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
}
