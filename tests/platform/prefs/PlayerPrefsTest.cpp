/*
 * Drives the static PlayerPrefs interface against a store held in memory, so that cached values,
 * marks for unsaved changes and written batches can be checked without a file. A test sets and
 * reads values through PlayerPrefs, flushes, and then looks at the store itself through a pointer
 * that the fixture keeps. Values reach the store at a flush, so a check of its contents or batch
 * count has to come after one. PlayerPrefs and the log are shared by the whole process, which is
 * why SetUp replaces the store and empties the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
bool LogHas(LogLevel level, std::string_view part) {
  for (const auto& e : Log::Entries())
    if (e.level == level && e.text.find(part) != std::string::npos) return true;
  return false;
}

int ErrorCount() {
  int n = 0;
  // The comparison adds 1 for an error and 0 for any other level.
  for (const auto& e : Log::Entries()) n += e.level == LogLevel::Error;
  return n;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The log is cleared after the switch, so anything the switch itself logs does not count
    // towards the test's own entries.
    store = &PlayerPrefs::UseMemory();
    Log::Clear();
  }
  // Not an owner: PlayerPrefs holds the store, so this pointer is good only until another store
  // takes its place.
  MemoryPrefsStore* store = nullptr;
};

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("none", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("none", 1.0f), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("none"), "");
  EXPECT_EQ(PlayerPrefs::GetString("none", "Guest"), "Guest");

  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "12");
  // Nothing is converted between types: the int 7 does not read as 7.0f, nor the string "12" as
  // 12. The defaults differ from what a conversion would give, so a converted value would show up
  // here.
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
  // Presence ignores the type; keys are case-sensitive.
  EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));
  EXPECT_FALSE(PlayerPrefs::HasKey("I"));
  // A set of another type replaces the value and its type.
  PlayerPrefs::SetFloat("i", 3.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("i"), 3.0f);
}

TEST_F(PlayerPrefsTest, AStoredFloatThatIsNoNumberReadsAsTheDefault) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The odd values go straight into the store's map, so they arrive by loading and not through
  // SetFloat.
  auto held = std::make_unique<MemoryPrefsStore>(
      PrefsMap{{"nan", std::numeric_limits<float>::quiet_NaN()}, {"inf", kInf}, {"-inf", -kInf}});
  // Taken before the move, which leaves held null; the store itself stays at the same address.
  store = held.get();
  PlayerPrefs::Use(std::move(held));
  PlayerPrefs::SetFloat("max", std::numeric_limits<float>::max());
  for (const char* key : {"nan", "inf", "-inf"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat(key, 0.5f), 0.5f) << key;
  }
  // The largest finite float is the edge case: it is still a number and must not be swapped for
  // the default.
  EXPECT_EQ(PlayerPrefs::GetFloat("max", 0.5f), std::numeric_limits<float>::max());
  PlayerPrefs::Flush();
  // A NaN compares unequal even to itself, so equality could not check this value.
  EXPECT_TRUE(std::isnan(std::get<float>(store->Contents().at("nan"))));  // a read rewrites nothing
}

TEST_F(PlayerPrefsTest, AFlushWritesEveryChangeInOneBatchAndNothingWhenNothingChanged) {
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(store->BatchesWritten(), 0);

  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 0.5f);
  PlayerPrefs::SetString("c", "x");
  // A second set of the same key joins the first: four sets give three entries, and "a" goes out
  // as 2.
  PlayerPrefs::SetInt("a", 2);
  EXPECT_TRUE(store->Contents().empty()) << "nothing reaches the store before the flush";
  PlayerPrefs::Flush();
  EXPECT_EQ(store->BatchesWritten(), 1);
  EXPECT_EQ(store->LastBatch().entries.size(), 3u);
  EXPECT_EQ(store->Contents(), (PrefsMap{{"a", 2}, {"b", 0.5f}, {"c", std::string("x")}}));

  PlayerPrefs::Flush();
  EXPECT_EQ(store->BatchesWritten(), 1);

  // Changed and changed back within a frame: the store still ends right.
  PlayerPrefs::SetInt("a", 5);
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Flush();
  // Just the final value is fixed here. Whether a change from 2 to 5 and back costs a batch is
  // left open, so the count is not checked.
  EXPECT_EQ(store->Contents().at("a"), PrefsValue(2));
}

TEST_F(PlayerPrefsTest, SettingTheHeldValueMarksNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  PlayerPrefs::SetInt("i", 1);
  PlayerPrefs::SetFloat("f", 1.0f);
  // With a plain == a NaN never equals the held NaN, so every repeated set would count as a
  // change.
  PlayerPrefs::SetFloat("n", nan);
  PlayerPrefs::SetFloat("z", 0.0f);
  PlayerPrefs::SetString("s", "v");
  PlayerPrefs::Flush();
  ASSERT_EQ(store->BatchesWritten(), 1);

  for (int frame = 0; frame < 3; ++frame) {  // the audio component's every-step writes
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetFloat("n", nan);
    PlayerPrefs::SetString("s", "v");
    // Asked before the flush, because a successful flush would clear the marks and hide a needless
    // one.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    PlayerPrefs::Flush();
  }
  EXPECT_EQ(store->BatchesWritten(), 1);

  // Each change looks like the held value but differs in type or in bits. Since -0.0f == 0.0f is
  // true, plain equality would miss the third case; a comparison of bits suits both this and the
  // NaN above.
  struct Case {
    const char* name;
    void (*set)();
  } changes[] = {
      {"int stored as float", [] { PlayerPrefs::SetFloat("i", 1.0f); }},
      {"float stored as int", [] { PlayerPrefs::SetInt("f", 1); }},
      {"-0 over +0", [] { PlayerPrefs::SetFloat("z", -0.0f); }},
      {"string stored as int", [] { PlayerPrefs::SetString("i", "1"); }},
  };
  int expected = 1;
  for (const Case& c : changes) {
    c.set();
    PlayerPrefs::Flush();
    // Each case must add exactly one batch, so the count runs 2, 3, 4, 5.
    EXPECT_EQ(store->BatchesWritten(), ++expected) << c.name;
  }
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  PlayerPrefs::Flush();

  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("missing");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::Flush();
  EXPECT_EQ(store->Contents(), (PrefsMap{{"b", 2}, {"c", 3}}));

  // Delete all, then the first-run writes, in one frame.
  PlayerPrefs::SetInt("b", 20);
  // This also drops the pending b = 20, which therefore reaches neither memory nor the store.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::SetInt("MyMoney", 200);
  PlayerPrefs::SetInt("c", 3);  // same value as before the delete, still written
  const int before = store->BatchesWritten();
  PlayerPrefs::Flush();
  EXPECT_EQ(store->BatchesWritten(), before + 1);
  EXPECT_EQ(store->Contents(), (PrefsMap{{"MyMoney", 200}, {"c", 3}}));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::Flush();
  EXPECT_TRUE(store->Contents().empty());
  PlayerPrefs::DeleteAll();  // already empty
  PlayerPrefs::Flush();
  // Two batches since the count was taken: the delete with its new values, then the delete that
  // emptied the store. The last one found nothing to remove and wrote nothing.
  EXPECT_EQ(store->BatchesWritten(), before + 2);
}

TEST_F(PlayerPrefsTest, AFailedWriteIsLoggedOnceAndRetriedWithAllMarks) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Flush();
  store->FailWrites("disk full");

  PlayerPrefs::SetInt("a", 2);
  EXPECT_FALSE(PlayerPrefs::Flush());
  PlayerPrefs::SetFloat("b", 0.25f);
  EXPECT_FALSE(PlayerPrefs::Flush());
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString("c", "kept");
  // The marks pile up over three failed flushes. The delete overrides the pending a = 2 and b =
  // 0.25, so what is still owed is an empty store plus "c".
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_TRUE(LogHas(LogLevel::Error, "disk full"));
  EXPECT_EQ(ErrorCount(), 1) << "a lasting fault must not flood the log";
  EXPECT_EQ(PlayerPrefs::GetString("c"), "kept") << "memory is unaffected";
  EXPECT_EQ(store->Contents(), (PrefsMap{{"a", 1}}));

  store->FailWrites(std::nullopt);
  const int before = store->BatchesWritten();
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(store->BatchesWritten(), before + 1);
  // The old "a" is gone, so the delete made during the fault was kept and written together with
  // "c" in the one batch.
  EXPECT_EQ(store->Contents(), (PrefsMap{{"c", std::string("kept")}}));
  EXPECT_TRUE(LogHas(LogLevel::Info, "saved again"));
}

TEST_F(PlayerPrefsTest, UseLoadsTheStoreIntoMemory) {
  PlayerPrefs::SetInt("unsaved", 1);
  auto next =
      std::make_unique<MemoryPrefsStore>(PrefsMap{{"cash", 0.0f}, {"name", std::string("Ann")}});
  MemoryPrefsStore& loaded = *next;
  PlayerPrefs::Use(std::move(next));

  // Loading replaces what is in memory; a value set under the previous store must not leak into
  // the next.
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
  EXPECT_TRUE(PlayerPrefs::HasKey("cash"));
  PlayerPrefs::Flush();
  EXPECT_EQ(loaded.BatchesWritten(), 0) << "loading marks nothing";
  EXPECT_EQ(PlayerPrefs::StorePath(), "");
}
}  // namespace
