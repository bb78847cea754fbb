#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Number texts as the game shows them.
namespace Format {
// The shortest text that reads back as the same float: 100 -> "100", 4.496f -> "4.496".
std::string Float(float value);
// Fixed-point text with no decimals, halves away from zero: 59.5 -> "60", -0.5 -> "-1".
std::string F0(float value);
// Round to the nearest integer, halves to even: 2.5 -> 2, 3.5 -> 4.
double RoundHalfEven(double value);
int RoundToIntHalfEven(double value);

// Date-time texts in the one fixed culture the game uses, "MM/dd/yyyy HH:mm:ss". The moment is a
// wall-clock time counted like sys_seconds, without a time zone.
std::string DateTime(std::chrono::sys_seconds moment);
// Empty, with a warning in the log, when the text is not a valid date-time of that form.
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text);
}  // namespace Format
