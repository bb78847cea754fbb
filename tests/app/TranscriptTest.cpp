/*
 * Checks the transcript a run prints: comment lines as headings, the time and line number of each
 * step, the closing totals, and the shortening of very long names. The tests play scripts through
 * HostFixture and compare exact pieces of the text, blank lines included.
 */
#include "app/HostFixture.h"

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(HostFixture, CommentLinesAreHeadingsOfTheStepsBelowThem) {
  const Result r = Play(
      "\xEF\xBB\xBF# The menu, as a first run shows it.\n"
      "# Two lines of it.\n"
      "frames 1\n"
      "expect scene menu  # not a heading\n"
      "\n"
      "# The start button goes to the game.\n"
      "tap StartButton\n"
      "# That is all.\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // The byte-order mark must be gone, or it would stand between the blank line and the first #.
  EXPECT_TRUE(Has(r.out, "preferences " + prefs().string() +
                             "\n\n# The menu, as a first run shows it.\n# Two lines of it.\n[    0.000 s | frame 0] 3: frames 1\n"))
      << r.out;
  EXPECT_TRUE(Has(r.out, "-> ok\n\n# The start button goes to the game.\n[    0.017 s | frame 1] 7: tap StartButton\n"))
      << r.out;
  // One passed: expectations are counted, while the frames and tap steps are not.
  EXPECT_TRUE(r.out.ends_with("\n\n# That is all.\n1 passed, 0 failed\n")) << r.out;
  EXPECT_FALSE(Has(r.out, "not a heading\n")) << r.out;

  const Result quiet = Play("# A heading.\nframes 1\n", {"--quiet"});
  EXPECT_EQ(quiet.out, "0 passed, 0 failed\n");
}

TEST_F(HostFixture, HugeNamesAreCutInMessages) {
  const std::string huge(10'000'000, 'n');
  const Result r = Play("frames 1\ntap " + huge + "\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_LT(r.out.size() + r.err.size(), 2000u);
  // Names are cut after 80 characters and closed with an ellipsis, three bytes in UTF-8.
  EXPECT_TRUE(Has(r.err, "test.play:2: error: no object named \"" + std::string(80, 'n') + "\xE2\x80\xA6\" in the loaded scenes"))
      << r.err.substr(0, 500);
  // The step's own text is cut at 200 characters: "tap " takes 4, which leaves 196.
  EXPECT_TRUE(Has(r.out, "2: tap " + std::string(196, 'n') + "\xE2\x80\xA6\n")) << r.out.substr(0, 500);

  const Result unknown = Play(huge + "\n");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_TRUE(unknown.err.ends_with("test.play:1: error: unknown step \"" + std::string(80, 'n') + "\xE2\x80\xA6\"\n"))
      << unknown.err.substr(0, 500);
}

}  // namespace
}  // namespace host_test
