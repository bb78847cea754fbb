#pragma once
#include "platform/engine/DateTime.h"

// The device's wall clock in local time; tests set it and move it by hand.
class Clock {
public:
  static DateTime Now();
  // From now on Now() is `at` until it is moved or set again.
  static void Set(DateTime at);
  static void Advance(double seconds);
  // Back to the machine's own clock.
  static void UseSystem();
};
