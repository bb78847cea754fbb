#pragma once
#include <string_view>

// The play script citydrive runs without one of its own (app/demo.play, built into the program).
std::string_view DemoScript();
