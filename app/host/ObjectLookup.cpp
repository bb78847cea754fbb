/*
 * Searches the objects of the current world for those a script's name fits, and words the message
 * when there is not exactly one. Find tests each object with Matches, which handles plain names
 * and paths itself and passes names with "//" to MatchesBelow; that one calls Matches again for
 * the parts on either side.
 */
#include "app/host/ObjectLookup.h"

#include "app/host/ScriptText.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

constexpr std::size_t kListed = 5;

bool Matches(const GameObject& object, std::string_view name);

GameObject* Parent(const GameObject& object) {
  Transform* up = object.transform()->parent();
  return up ? up->gameObject() : nullptr;
}

// "A//B": the object B names, with an object A names anywhere above the part B spells out.
bool MatchesBelow(const GameObject& object, std::string_view name, std::size_t split) {
  const std::string_view above = name.substr(0, split);
  const std::string_view below = name.substr(split + 2);
  if (above.empty() || below.empty() || !Matches(object, below)) return false;
  const GameObject* top = &object;
  // Climbs one parent for each slash in the lower part. For "Map//Row/Door" that leads from Door
  // to Row, and the search for Map then starts at Row's parent.
  for (std::size_t i = below.find('/'); i != std::string_view::npos; i = below.find('/', i + 1)) top = Parent(*top);
  for (const GameObject* up = top ? Parent(*top) : nullptr; up; up = Parent(*up))
    if (Matches(*up, above)) return true;
  return false;
}

bool Matches(const GameObject& object, std::string_view name) {
  if (const std::size_t split = name.find("//"); split != std::string_view::npos)
    return MatchesBelow(object, name, split);
  if (name.find('/') == std::string_view::npos) return object.name == name;
  const std::string path = object.Path();
  if (path == name) return true;
  // The slash before the match keeps names whole: "B/C" fits "A/B/C" but not "A/XB/C". The size
  // test comes first so that the index cannot wrap below zero.
  return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

}  // namespace

ObjectLookup::Result ObjectLookup::Find(std::string_view name) {
  Result result;
  // An empty name or a missing world gives no matches, which Explain reports as not found.
  if (name.empty() || !World::Exists()) return result;
  for (const auto& object : World::Current().objects())
    if (!object->IsDestroying() && Matches(*object, name)) result.matches.push_back(object.get());
  if (result.matches.size() == 1) result.found = result.matches.front();
  return result;
}

std::string ObjectLookup::Explain(std::string_view name, const Result& result) {
  if (result.matches.empty()) return "no object named " + ScriptText::QuoteShort(name) + " in the loaded scenes";
  std::string text = ScriptText::QuoteShort(name) + " names " + std::to_string(result.matches.size()) +
                     " objects: ";
  for (std::size_t i = 0; i < result.matches.size() && i < kListed; ++i)
    text += (i ? ", " : "") + result.matches[i]->Path();
  if (result.matches.size() > kListed) text += ", ...";
  return text + "; name one by its path";
}
