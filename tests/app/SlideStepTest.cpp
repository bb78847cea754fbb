/*
 * Checks the slide step against three hand-built sliders: one it may move and two it must refuse.
 * Each PlaySliders call writes a script, runs it in a new Host that builds the scene afresh, and
 * returns the exit code and the output, so no slider position carries over between calls.
 */
#include "app/HostFixture.h"

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Sliders in the states a finger meets: one that tells its listener, one on a hidden page, one
// locked.
void BuildSliders() {
  Transform* canvas = GameObject::Create("Canvas")->transform();
  auto* music = GameObject::Create("Music", canvas)->AddComponent<Slider>();
  // Starting at 1 makes the slide to 0.25 a real change. No listener is attached yet, so the log
  // holds nothing from the setup.
  music->SetValueWithoutNotify(1.0f);
  // The cast cuts off decimals; 0.25 is exact in binary, so it gives 25.
  music->onValueChanged = [](float v) { Log::Info("music " + std::to_string(static_cast<int>(v * 100))); };

  GameObject* page = GameObject::Create("Page", canvas);
  GameObject::Create("Hidden", page->transform())->AddComponent<Slider>();
  // Hidden stays switched on itself and is inactive only through its page, so the refusal has to
  // take parents into account.
  page->SetActive(false);
  GameObject::Create("Locked", canvas)->AddComponent<Slider>()->interactable = false;
}

class SlideStep : public HostFixture {
protected:
  Result PlaySliders(const std::string& script) {
    const std::filesystem::path file = dir / "sliders.play";
    std::ofstream(file) << script;
    std::ostringstream out, err;
    Host host({{"sliders", BuildSliders}}, out, err);
    Result r;
    r.code = host.Run({file.string(), "--quiet", "--prefs", prefs().string()});
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

TEST_F(SlideStep, MovesTheSliderWithItsNotificationOnlyWhereAFingerCouldReachIt) {
  const Result moved = PlaySliders(
      "frames 1\n"
      "slide Music 0.25\n"
      "expect log \"music 25\"\n"
      "expect value Music 0.25\n");
  EXPECT_EQ(moved.code, 0) << moved.err;

  const std::pair<const char*, const char*> refused[] = {
      {"slide Hidden 0.5", "\"Canvas/Page/Hidden\" is inactive"},
      {"slide Locked 0.5", "the slider of \"Canvas/Locked\" is not interactable"},
  };
  for (const auto& [step, why] : refused) {
    const Result r = PlaySliders(std::string("frames 1\n") + step + "\n");
    EXPECT_EQ(r.code, 1) << step;
    EXPECT_TRUE(Has(r.err, std::string("sliders.play:2: FAILED: ") + step + ": " + why)) << r.err;
  }

  // The value of a hidden slider can still be read.
  EXPECT_EQ(PlaySliders("frames 1\nexpect value Hidden 0\n").code, 0);
}

}  // namespace
}  // namespace host_test
