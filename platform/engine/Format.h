#pragma once
#include <string>

// Number texts as the game shows them.
namespace Format {
// The shortest text that reads back as the same float: 100 -> "100", 4.496f -> "4.496".
std::string Float(float value);
// Fixed-point text with no decimals, halves away from zero: 59.5 -> "60", -0.5 -> "-1".
std::string F0(float value);
// Round to the nearest integer, halves to even: 2.5 -> 2, 3.5 -> 4.
double RoundHalfEven(double value);
int RoundToIntHalfEven(double value);
}  // namespace Format
