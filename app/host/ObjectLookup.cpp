#include "app/host/ObjectLookup.h"

#include "app/host/ScriptText.h"
#include "platform/engine/World.h"

namespace {

constexpr std::size_t kListed = 5;

bool Matches(const GameObject& object, std::string_view name) {
  if (name.find('/') == std::string_view::npos) return object.name == name;
  const std::string path = object.Path();
  if (path == name) return true;
  return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

}  // namespace

ObjectLookup::Result ObjectLookup::Find(std::string_view name) {
  Result result;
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
