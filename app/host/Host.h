#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

// The citydrive program: reads the command line and the script, sets up the device (screen,
// network, random seed, preferences file), plays the script on the given build table and tells
// how it went. Returns the exit status: 0 passed, 1 failed, 2 usage or script error, 3 passed but
// changes to the preferences could not be saved.
class Host {
public:
  Host(std::vector<SceneEntry> scenes, std::ostream& out, std::ostream& err)
      : scenes_(std::move(scenes)), out_(out), err_(err) {}

  int Run(const std::vector<std::string>& args);

private:
  std::vector<SceneEntry> scenes_;
  std::ostream& out_;
  std::ostream& err_;
};
