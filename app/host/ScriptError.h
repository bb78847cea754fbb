#pragma once
#include <stdexcept>
#include <string>

// A fault in the play script itself: an unknown step, a bad number, an object name that finds
// nothing or more than one object. Line 0 means the script as a whole (it could not be read).
class ScriptError : public std::runtime_error {
public:
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

private:
  int line_;
};
