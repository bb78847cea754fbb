#pragma once
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// Finds a scene object the way a play script names it: by its name, unique among every object of
// the loaded scenes (inactive ones included), or by a path "Parent/Child" that is the whole path
// or its end. Objects already being destroyed are not found.
class ObjectLookup {
public:
  struct Result {
    GameObject* found = nullptr;               // set when exactly one object matches
    std::vector<GameObject*> matches;          // every match, in creation order
  };
  static Result Find(std::string_view name);

  // Why Find found nothing or too much: "no object named ..." or "... names 2 objects: a, b".
  static std::string Explain(std::string_view name, const Result& result);
};
