#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Readable names for the cases of parametrised suites. CTest lists every case with its printed
// parameter, and a row without a printer prints as a dump of its bytes.

// `text` as a test name: every character that a test name may not hold becomes '_'.
inline std::string CaseName(std::string text) {
  for (char& ch : text)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return text;
}

// A name generator naming each case after its row's printed form (the row's PrintTo).
struct PrintedCaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return CaseName(::testing::PrintToString(info.param));
  }
};
