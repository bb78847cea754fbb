/*
 * Splits script lines into words, parses the numbers in them and formats text and numbers for
 * messages. SplitWords walks a line with one index, which ReadQuoted advances past each quoted
 * word. Bad quoting throws a ScriptError with the line number, while the number parsers return
 * nothing and leave the message to their caller.
 */
#include "app/host/ScriptText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/host/ScriptError.h"

namespace ScriptText {
namespace {

// The carriage return counts as a blank, so a line ending in \r\n does not add it to the last
// word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting at line[i] == '"'; leaves i just past the closing quote.
std::string ReadQuoted(std::string_view line, std::size_t& i, int lineNumber) {
  std::string word;
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      ++i;
      return word;
    }
    if (c != '\\') {
      word += c;
      continue;
    }
    // A backslash at the very end has nothing to escape, so the text is reported as not closed.
    if (++i == line.size()) break;
    switch (line[i]) {
      case 'n': word += '\n'; break;
      case 't': word += '\t'; break;
      case '"': word += '"'; break;
      case '\\': word += '\\'; break;
      default:
        throw ScriptError(lineNumber, std::string("unknown escape \\") + line[i] +
                                          " in a quoted text (use \\n, \\t, \\\" or \\\\)");
    }
  }
  throw ScriptError(lineNumber, "a quoted text is not closed");
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line, int lineNumber) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Reached only at the start of a word: a#b stays one word, while a #b ends after a.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      words.push_back(ReadQuoted(line, i, lineNumber));
      if (i < line.size() && !IsBlank(line[i]))
        throw ScriptError(lineNumber, "a quoted text must be followed by a blank");
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] == '"')
        throw ScriptError(lineNumber, "a quote inside a word; put the whole word in quotes");
      ++i;
    }
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<double> ParseNumber(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit and also reads inf and nan; the end
  // and isfinite checks refuse these.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<long long> ParseWhole(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An overflowing number still sets end past its last digit, so this test comes first: twenty
  // nines give the largest value, twenty nines and an x give nothing.
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range)
    return text.front() == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  if (ec != std::errc()) return std::nullopt;
  return value;
}

std::string Clip(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  std::size_t cut = max;
  // Back off continuation bytes, so a character is never split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "\u2026";
}

// Clipping comes before quoting, so an escape such as \n is never cut in half; the escapes can
// make the result longer than the limit.
std::string QuoteShort(std::string_view text) { return Quote(Clip(text)); }

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as control characters and be escaped.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string FormatNumber(double value) {
  char buffer[64];
  // Narrowed to float first: 0.1f held in a double would otherwise print as 0.10000000149011612.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  if (ec != std::errc()) return "?";
  return std::string(buffer, end);
}

}  // namespace ScriptText
