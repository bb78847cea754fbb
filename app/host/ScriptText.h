#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a play-script line and the numbers in them.
namespace ScriptText {

// Splits a line into words. A word in double quotes may hold blanks and the escapes \n, \t, \"
// and \\; a '#' that starts a word begins a comment. Throws ScriptError naming the fault.
std::vector<std::string> SplitWords(std::string_view line, int lineNumber);

// The whole text as a finite number, or nothing ("1.5", "-2", "1e3"; not "1.5x", "nan", "").
std::optional<double> ParseNumber(std::string_view text);
// The whole text as a whole number, or nothing. One beyond 64 bits gives the nearest 64-bit
// value, so that a range check says it is out of range rather than not a number.
std::optional<long long> ParseWhole(std::string_view text);

// A text in double quotes with line breaks, quotes and control characters escaped, so that it
// reads on one transcript line exactly as a script would write it.
std::string Quote(std::string_view text);
// At most about `max` bytes of the text, cut on a character boundary and ended with "…" when cut,
// so that a huge name or path does not swamp a message.
std::string Clip(std::string_view text, std::size_t max = 80);
// Quote of the clipped text, for names and values echoed in messages.
std::string QuoteShort(std::string_view text);
// The shortest text that reads back as the same float ("0.25", "100", "-3.5").
std::string FormatNumber(double value);

}  // namespace ScriptText
