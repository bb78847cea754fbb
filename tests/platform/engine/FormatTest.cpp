/*
 * Pins number formatting and rounding with tables of inputs and exact results, mostly at halves
 * and signs.
 */
#include <gtest/gtest.h>

#include "platform/engine/Format.h"

TEST(FormatTest, FloatTextIsShortestRoundTrip) {
  // 0.1f is not exactly a tenth yet prints as 0.1, while a third needs eight digits to read back
  // as the same float.
  const std::pair<float, const char*> cases[] = {
      {100.0f, "100"}, {11.0f, "11"}, {4.496f, "4.496"}, {0.0f, "0"}, {-2.5f, "-2.5"},
      {0.1f, "0.1"},   {1200000.0f, "1200000"}, {1.0f / 3.0f, "0.33333334"}};
  for (auto [v, text] : cases) EXPECT_EQ(Format::Float(v), text) << v;
}

TEST(FormatTest, F0RoundsHalvesAwayFromZero) {
  // -0.4 gives plain 0, with no minus sign left over.
  const std::pair<float, const char*> cases[] = {
      {59.6f, "60"}, {59.5f, "60"}, {2.5f, "3"}, {2.4f, "2"}, {-0.5f, "-1"}, {-0.4f, "0"}, {0.0f, "0"}};
  for (auto [v, text] : cases) EXPECT_EQ(Format::F0(v), text) << v;
}

TEST(FormatTest, RoundingHalvesToEven) {
  // 2.5 goes down to 2 but 3.5 goes up to 4.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {-0.5, 0}};
  for (auto [v, r] : cases) EXPECT_EQ(Format::RoundToIntHalfEven(v), r) << v;
}
