/*
 * Moves a strip through x = 892, 0 and -892 in a 10 s cycle of game time. Update picks the target
 * from the elapsed time, SmoothDamp makes the step, and the page goes to the dots and to
 * UISdkInterstitial::_index.
 */
#include "ads/promo/ScrollViewController.h"

#include "ads/promo/UISdkInterstitial.h"
#include "platform/engine/Time.h"

void ScrollViewController::Start() {
  distance = UISdkInterstitial::kPageOffset;
  UISdkInterstitial::_index = 0;
  contentVec = glm::vec3(distance, 0.0f, 0.0f);
  content->SetLocalPosition(contentVec);
  Dots(0);
}

void ScrollViewController::Update() {
  const float dt = Time::deltaTime;
  time += dt;

  // SmoothDamp never passes its target, so distance stays at or above 0 and this block repeats
  // until the slide after 5 s carries the strip below 0. In that first frame both blocks run, and
  // the later write leaves _index at 2.
  if (time > 1.0f && distance >= 0.0f) {
    distance = SmoothDamp(distance, 0.0f, bounceFri, kSmoothTime, dt);
    Dots(1);
    UISdkInterstitial::_index = 1;
  }
  if (time > 5.0f && time < 10.0f) {
    distance = SmoothDamp(distance, -UISdkInterstitial::kPageOffset, bounceFri, kSmoothTime, dt);
    Dots(2);
    UISdkInterstitial::_index = 2;
  }
  if (time > 10.0f) {
    distance = UISdkInterstitial::kPageOffset;
    Dots(0);
    time = 0.0f;
    UISdkInterstitial::_index = 0;
  }

  contentVec = glm::vec3(distance, 0.0f, 0.0f);
  content->SetLocalPosition(contentVec);
}

float ScrollViewController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x): from rest at 892 towards 0, a 0.03 s step gives x = 0.2, decay about
  // 0.819 and output about 876.6.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Arriving ends the motion: the strip rests on its page.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

void ScrollViewController::Dots(int page) {
  const Ref<Image>* dots[] = {&dot1, &dot2, &dot3};
  for (int i = 0; i < 3; ++i) (*dots[i])->color = i == page ? Color::black() : Color::white();
}
