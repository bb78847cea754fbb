/*
 * Builds the table of steps that a play script can use, pairing each verb and its argument kinds
 * with a help text and a function that runs against the PlayRunner. Actions change input, stored
 * preferences or widgets, and those that work a widget hand a callback to the runner's Touch(), so
 * that the change happens within a frame. Expectations compare what is there now with the script's
 * arguments, and a mismatch comes back as a failed StepResult that tells what was seen.
 * BuiltinSteps() registers the steps defined here and then adds the place, driving, ad and social
 * steps.
 */
#include "app/host/BuiltinSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/host/AdSteps.h"
#include "app/host/DrivingSteps.h"
#include "app/host/SocialSteps.h"
#include "app/host/PlaceStep.h"
#include "app/host/PlayRunner.h"
#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "scenes/PlayOneScene.h"

namespace {

using Role = StepDefinition::Role;
using ScriptText::FormatNumber;
using ScriptText::Quote;

// The tolerance is relative above 1 and absolute below it: around 1000 a difference of 0.01 still
// passes, around 0.5 only 0.00001. This absorbs the rounding between a script's decimal and a
// stored float, such as 0.1 against 0.1f. NaN matches nothing, not even itself.
bool Close(double a, double b) {
  return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

std::string Named(const GameObject& object) { return Quote(object.Path()); }

// A stored value with its type. The store's reads yield a default for a missing key or another
// type, so the type is the one whose read ignores two different defaults.
struct StoredPref {
  // Tells which of the members below is meaningful; the others may hold just the default of a
  // probing read.
  enum class Type { Missing, Int, Float, String } type = Type::Missing;
  int i = 0;
  float f = 0.0f;
  std::string s;

  static StoredPref Read(const std::string& key) {
    StoredPref p;
    if (!PlayerPrefs::HasKey(key)) return p;
    p.i = PlayerPrefs::GetInt(key, std::numeric_limits<int>::min());
    p.f = PlayerPrefs::GetFloat(key, 1.0f);
    // The two reads agree only when an int is stored: a stored 7 gives 7 twice, while a string
    // gives the lowest int and then the highest. A stored lowest int is recognised too, because
    // the second read returns it again.
    if (p.i == PlayerPrefs::GetInt(key, std::numeric_limits<int>::max())) {
      p.type = Type::Int;
    } else if (std::isnan(p.f) || p.f == PlayerPrefs::GetFloat(key, 2.0f)) {
      // NaN needs its own test because it is unequal to itself, so a stored NaN would otherwise
      // fall through to String. Neither default is NaN, so seeing one means it was stored.
      p.type = Type::Float;
    } else {
      // The key exists and is neither int nor float, so it can only be a string.
      p.type = Type::String;
      p.s = PlayerPrefs::GetString(key);
    }
    return p;
  }

  std::string Describe() const {
    switch (type) {
      case Type::Int: return "int " + std::to_string(i);
      case Type::Float: return "float " + FormatNumber(f);
      case Type::String: return "string " + Quote(s);
      case Type::Missing: break;
    }
    return "no such key";
  }

  bool Equals(const std::string& expected) const {
    switch (type) {
      case Type::Int: {
        // Expected text that does not parse counts as a mismatch, not as an error in the script.
        const auto n = ScriptText::ParseWhole(expected);
        return n && *n == i;
      }
      case Type::Float: {
        const auto n = ScriptText::ParseNumber(expected);
        return n && Close(*n, f);
      }
      case Type::String: return s == expected;
      case Type::Missing: break;
    }
    return false;
  }
};

// The label on an object: its own, or the first one below it.
Text* LabelOf(const GameObject& object) {
  if (auto* text = object.GetComponent<Text>()) return text;
  return object.GetComponentInChildren<Text>(true);
}

// The interactable flag of whichever control the object carries, or nothing.
std::optional<bool> InteractableOf(const GameObject& object) {
  // The first control found decides, so an object with both a button and a slider is judged by its
  // button.
  if (const auto* b = object.GetComponent<Button>()) return b->interactable;
  if (const auto* s = object.GetComponent<Slider>()) return s->interactable;
  if (const auto* t = object.GetComponent<Toggle>()) return t->interactable;
  return std::nullopt;
}

// ---- actions

StepResult Tap(PlayRunner& runner, const ScriptStep& step) {
  // The state is looked at twice. These checks give an exact reason before any frame runs; the
  // callback below tests again, because the button may have changed or gone by the time its frame
  // comes.
  GameObject& object = runner.Resolve(step, 0);
  Button* button = object.GetComponent<Button>();
  if (!button) return StepResult::Fail(Named(object) + " has no button");
  if (!object.activeInHierarchy()) return StepResult::Fail(Named(object) + " is inactive");
  if (!button->interactable) return StepResult::Fail("the button of " + Named(object) + " is not interactable");
  if (!button->enabled()) return StepResult::Fail("the button of " + Named(object) + " is disabled");
  if (!object.GetComponent<RectTransform>()) return StepResult::Fail(Named(object) + " has no rectangle on the screen");

  // The finger comes down at the button's centre in the tap phase, where whatever is drawn on
  // top there at that time takes it.
  Ref<Button> target(button);
  // The name is copied now, as the object may no longer be there when a message needs it.
  const std::string name = Named(object);
  const std::string lost = "the button of " + name + " could no longer be tapped when its frame came";
  // The callback writes here through a reference, so it must not run after this function has
  // returned.
  std::string covered;
  StepResult result = runner.Touch(
      [target, &covered, &name] {
        if (!target || !target->CanTap()) return false;
        const glm::vec2 at = target->GetComponent<RectTransform>()->WorldRect().center();
        GameObject* hit = UiRaycast::TopmostAt(at);
        // The topmost object need not be the button itself; it is enough that a tap on it goes to
        // this button, as with something drawn over the button that passes its taps on. Any other
        // receiver means that the button is covered.
        if (UiRaycast::ReceiverOf(hit) == target.get()) return target->Tap();
        covered = hit ? "the button of " + name + " is covered by " + Named(*hit)
                      : "nothing at the centre of " + name + " (" + FormatNumber(at.x) + ", " +
                            FormatNumber(at.y) + ") takes a tap";
        return false;
      },
      lost);
  // Only the general message is replaced by the more exact one. Any other failure from the runner
  // goes back unchanged.
  if (!result.ok && result.seen == lost && !covered.empty()) return StepResult::Fail(covered);
  return result;
}

StepResult Key(PlayRunner& runner, const ScriptStep& step) {
  const KeyCode key = Input::KeyFromName(step.Arg(1));
  // Down and up only set the key's state and run no frame, so a key held by "down" stays held over
  // the following steps until it is released.
  if (step.Arg(0) != "tap") {
    Input::SetKey(key, step.Arg(0) == "down");
    return StepResult::Pass();
  }
  // The frame between press and release is what lets the game see the key as held.
  Input::SetKey(key, true);
  StepResult result = runner.Frames(1);
  // The release comes before the result is returned, so a frame that reports a failure does not
  // leave the key down.
  Input::SetKey(key, false);
  return result;
}

StepResult Slide(PlayRunner& runner, const ScriptStep& step) {
  GameObject& object = runner.Resolve(step, 0);
  Slider* slider = object.GetComponent<Slider>();
  if (!slider) return StepResult::Fail(Named(object) + " has no slider");
  if (!object.activeInHierarchy()) return StepResult::Fail(Named(object) + " is inactive");
  if (!slider->interactable) return StepResult::Fail("the slider of " + Named(object) + " is not interactable");
  Ref<Slider> target(slider);
  const float value = static_cast<float>(step.Number(1));
  return runner.Touch(
      [target, value] {
        // As in Tap(), the conditions are tested again when the frame comes; returning false makes
        // the step fail with the message below.
        if (!target || !target->gameObject()->activeInHierarchy() || !target->interactable) return false;
        target->SetValue(value);
        return true;
      },
      "the slider of " + Named(object) + " could no longer be moved when its frame came");
}

StepResult PrefsSet(PlayRunner&, const ScriptStep& step) {
  const std::string& key = step.Arg(0);
  const std::string& type = step.Arg(1);
  // The type chosen here also decides how "expect pref" compares later: 7 stored as an int is
  // compared as a number, 7 stored as a string must equal the expected text character by
  // character.
  if (type == "int")
    PlayerPrefs::SetInt(key, static_cast<int>(step.Count(2)));
  else if (type == "float")
    PlayerPrefs::SetFloat(key, static_cast<float>(step.Number(2)));
  else
    PlayerPrefs::SetString(key, step.Arg(2));
  return StepResult::Pass();
}

// ---- expectations

StepResult ExpectScene(PlayRunner&, const ScriptStep& step) {
  const Scene scene = SceneManager::GetActiveScene();
  // Before the first scene there is no name to compare, so this case gets its own message.
  if (!scene.IsValid()) return StepResult::Fail("saw no scene loaded yet");
  if (scene.name == step.Arg(0)) return StepResult::Pass();
  return StepResult::Fail("saw scene " + Quote(scene.name));
}

StepResult ExpectActive(PlayRunner& runner, const ScriptStep& step, bool active) {
  GameObject& object = runner.Resolve(step, 0);
  if (object.activeInHierarchy() == active) return StepResult::Pass();
  // The object's own flag is on here, so the cause lies further up; the message says so to spare a
  // search on the wrong object.
  if (active && object.activeSelf()) return StepResult::Fail(Named(object) + " is inactive (a parent is off)");
  return StepResult::Fail(Named(object) + (active ? " is inactive" : " is active"));
}

StepResult ExpectInteractable(PlayRunner& runner, const ScriptStep& step, bool interactable) {
  GameObject& object = runner.Resolve(step, 0);
  const std::optional<bool> flag = InteractableOf(object);
  // No control at all is not the same as a control that is off: such an object fails both
  // "interactable" and "not-interactable".
  if (!flag) return StepResult::Fail(Named(object) + " has no button, slider or toggle");
  if (*flag == interactable) return StepResult::Pass();
  return StepResult::Fail(Named(object) + (*flag ? " is interactable" : " is not interactable"));
}

StepResult ExpectText(PlayRunner& runner, const ScriptStep& step) {
  GameObject& object = runner.Resolve(step, 0);
  const Text* label = LabelOf(object);
  if (!label) return StepResult::Fail(Named(object) + " has no label");
  // The comparison is exact, so case, spaces and line breaks count.
  if (label->text == step.Arg(1)) return StepResult::Pass();
  return StepResult::Fail("saw " + Quote(label->text));
}

StepResult ExpectValue(PlayRunner& runner, const ScriptStep& step) {
  GameObject& object = runner.Resolve(step, 0);
  const Slider* slider = object.GetComponent<Slider>();
  if (!slider) return StepResult::Fail(Named(object) + " has no slider");
  // Slider values are floats, so a script's 0.3 is compared with a tolerance and not bit by bit.
  if (Close(slider->value(), step.Number(1))) return StepResult::Pass();
  return StepResult::Fail("saw " + FormatNumber(slider->value()));
}

StepResult ExpectPref(PlayRunner&, const ScriptStep& step) {
  const StoredPref stored = StoredPref::Read(step.Arg(0));
  if (stored.type == StoredPref::Type::Missing) return StepResult::Fail("the key is not stored");
  if (stored.Equals(step.Arg(1))) return StepResult::Pass();
  return StepResult::Fail("saw " + stored.Describe());
}

StepResult ExpectNoPref(PlayRunner&, const ScriptStep& step) {
  const StoredPref stored = StoredPref::Read(step.Arg(0));
  // The type does not matter here: a stored value of 0 or an empty string still counts as stored
  // and fails the step.
  if (stored.type == StoredPref::Type::Missing) return StepResult::Pass();
  return StepResult::Fail("saw " + stored.Describe());
}

// A name against a pattern where '*' stands for any run of characters.
bool Glob(std::string_view pattern, std::string_view name) {
  // star is the place of the last '*' passed, and mark is where in the name the text after that
  // star is being tried. On a mismatch the star takes in one more character and matching resumes
  // behind it. For "*ab" against "aab", the first try matches 'a' and fails on the second 'a';
  // mark moves to 1, and "ab" then matches to the end.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    // The star is tested before the plain comparison, so a '*' that is part of the name cannot use
    // it up as an ordinary character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Going back to the last star is enough; earlier ones need no second try, which keeps this a
      // simple loop without recursion.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so the pattern must be too, apart from trailing stars: "Car*" matches
  // "Car", but "Cars" does not.
  return p == pattern.size();
}

StepResult ExpectCount(PlayRunner&, const ScriptStep& step) {
  // Without a world the count stays 0, so expecting 0 objects passes even before anything is
  // loaded. Objects already being destroyed are left out, though they may still be in the list.
  long long count = 0;
  if (World::Exists())
    for (const auto& object : World::Current().objects())
      if (object->activeInHierarchy() && !object->IsDestroying() && Glob(step.Arg(0), object->name)) ++count;
  if (count == step.Count(1)) return StepResult::Pass();
  return StepResult::Fail("saw " + std::to_string(count));
}

StepResult ExpectTimescale(PlayRunner&, const ScriptStep& step) {
  if (Close(Time::timeScale, step.Number(0))) return StepResult::Pass();
  return StepResult::Fail("saw " + FormatNumber(Time::timeScale));
}

StepResult ExpectQuit(PlayRunner&, const ScriptStep&) {
  if (Application::quitRequested()) return StepResult::Pass();
  return StepResult::Fail("the application has not asked to quit");
}

StepDefinition Action(std::string verb, std::vector<StepArg> args, std::string help,
                      std::function<StepResult(PlayRunner&, const ScriptStep&)> run) {
  return StepDefinition{std::move(verb), std::move(args), Role::Action, false, std::move(help), std::move(run)};
}

// The prefix becomes part of the verb: "scene" is registered as "expect scene", which keeps
// expectations apart from actions of the same name.
StepDefinition Expect(std::string what, std::vector<StepArg> args, std::string help,
                      std::function<StepResult(PlayRunner&, const ScriptStep&)> run) {
  return StepDefinition{"expect " + std::move(what), std::move(args), Role::Expectation, false,
                        std::move(help), std::move(run)};
}

}  // namespace

StepTable BuiltinSteps() {
  const StepArg name{ArgKind::Word, "NAME"};
  StepTable t;

  StepDefinition start = Action("start", {{ArgKind::Scene, "SCENE"}, {.kind = ArgKind::Choice, .placeholder = "truck", .optional = true}},
                                "first step only: start in that scene instead of build index 0; \"start "
                                "PlayOne truck\" plays the driving scene in truck mode",
                                [](PlayRunner& r, const ScriptStep& s) {
                                  // The only choice for the second argument is "truck", so its
                                  // presence says enough and its text is not read.
                                  if (s.args.size() > 1) {
                                    if (s.Arg(0) != "PlayOne")
                                      throw ScriptError(s.line, "only PlayOne has a truck mode, not " + Quote(s.Arg(0)));
                                    // The mode is set before StartIn(), so that it is in place
                                    // whenever the scene is built. The check above comes first, so
                                    // a wrong scene name changes nothing.
                                    PlayOneScene::truckMode = true;
                                  }
                                  r.StartIn(s.Arg(0));
                                  return StepResult::Pass();
                                });
  // Action() has no parameter for this, so it is set on the finished definition before that is
  // moved into the table.
  start.firstOnly = true;
  t.Add(std::move(start));
  t.Add(Action("wait", {{ArgKind::Seconds, "SECONDS"}}, "frames for that much real time, whatever the time scale",
               [](PlayRunner& r, const ScriptStep& s) { return r.Wait(s.Number(0)); }));
  t.Add(Action("frames", {{ArgKind::Count, "N"}}, "N frames",
               [](PlayRunner& r, const ScriptStep& s) { return r.Frames(s.Count(0)); }));
  t.Add(Action("tap", {name}, "tap the button on that object at its centre (one frame), as a player could", Tap));
  t.Add(Action("key", {{ArgKind::Choice, "down|up|tap"}, {ArgKind::Key, "KEY"}},
               "hold or release a key; tap holds it for one frame", Key));
  t.Add(Action("slide", {name, {ArgKind::Number, "VALUE"}},
               "move the slider on that object to VALUE as a finger would (one frame)", Slide));
  t.Add(Action("prefs set", {{ArgKind::Word, "KEY"}, {ArgKind::PrefType, "int|float|string"}, {ArgKind::PrefValue, "VALUE"}},
               "store a value; before the first frame it is there when the app starts", PrefsSet));
  t.Add(Action("prefs clear", {}, "delete every stored key", [](PlayRunner&, const ScriptStep&) {
    PlayerPrefs::DeleteAll();
    return StepResult::Pass();
  }));

  t.Add(Expect("scene", {{ArgKind::Scene, "SCENE"}}, "the active scene", ExpectScene));
  // The table's functions take only a runner and a step. The lambda supplies the wanted state, so
  // one function serves both this step and its opposite.
  t.Add(Expect("active", {name}, "the object is active in the hierarchy",
               [](PlayRunner& r, const ScriptStep& s) { return ExpectActive(r, s, true); }));
  t.Add(Expect("inactive", {name}, "the object is not active in the hierarchy",
               [](PlayRunner& r, const ScriptStep& s) { return ExpectActive(r, s, false); }));
  t.Add(Expect("interactable", {name}, "its button (or slider, toggle) is interactable",
               [](PlayRunner& r, const ScriptStep& s) { return ExpectInteractable(r, s, true); }));
  t.Add(Expect("not-interactable", {name}, "its button (or slider, toggle) is not interactable",
               [](PlayRunner& r, const ScriptStep& s) { return ExpectInteractable(r, s, false); }));
  t.Add(Expect("text", {name, {ArgKind::Word, "\"TEXT\""}},
               "the text of the label on that object (or the first below it)", ExpectText));
  t.Add(Expect("value", {name, {ArgKind::Number, "VALUE"}}, "the value of the slider on that object", ExpectValue));
  t.Add(Expect("pref", {{ArgKind::Word, "KEY"}, {ArgKind::Word, "VALUE"}},
               "the stored value, compared as its stored type", ExpectPref));
  t.Add(Expect("no-pref", {{ArgKind::Word, "KEY"}}, "the key is not stored", ExpectNoPref));
  // ExpectLog() receives the text and not the step, so the script's line number is handed over
  // with it.
  t.Add(Expect("log", {{ArgKind::Word, "\"TEXT\""}}, "a log line equal to TEXT since the previous expect log",
               [](PlayRunner& r, const ScriptStep& s) { return r.ExpectLog(s.line, s.Arg(0)); }));
  t.Add(Expect("count", {{ArgKind::Word, "PATTERN"}, {ArgKind::Count, "N"}},
               "N active objects have a name that PATTERN matches (* stands for any run of characters)",
               ExpectCount));
  t.Add(Expect("timescale", {{ArgKind::Number, "VALUE"}}, "the engine's time scale", ExpectTimescale));
  t.Add(Expect("quit", {}, "the application has asked to quit; no frames run after that", ExpectQuit));

  // ---- the job board's steps
  t.Add(PlaceStep());

  // ---- the driving steps
  AddDrivingSteps(t);

  // ---- the network and the ad networks
  AddAdSteps(t);

  // ---- the achievement service
  AddSocialSteps(t);
  return t;
}
