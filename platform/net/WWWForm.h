#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An HTML form's fields in the order they were added, encoded as
// "application/x-www-form-urlencoded": each name and value percent-encoded as UTF-8, so no
// value can add or change a field.
class WWWForm {
public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  void AddField(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  std::string Encode() const;

  // Letters, digits and "-._~" stay; a blank is "+"; every other byte is "%XX".
  static std::string Escape(std::string_view text);

private:
  std::vector<std::pair<std::string, std::string>> fields_;
};
