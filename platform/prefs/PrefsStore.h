#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A stored value: 32-bit int, float or string. The alternative is the stored type.
using PrefsValue = std::variant<std::int32_t, float, std::string>;
// Ordered so batches and dumps are deterministic; std::less<> allows lookup by string_view.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// True when both hold the same type and exactly the same value (floats compared bit for bit,
// so a NaN equals itself and -0 differs from +0).
bool SamePrefsValue(const PrefsValue& a, const PrefsValue& b);

// One flush worth of changes, applied by a store as a single transaction.
struct PrefsBatch {
  bool deleteAll = false;  // applied before the entries
  // key -> new value, or nullopt to delete the key
  std::vector<std::pair<std::string, std::optional<PrefsValue>>> entries;

  bool Empty() const { return !deleteAll && entries.empty(); }
};

// A store that cannot be opened or written. The message names the path and the reason.
class PrefsError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Durable key -> value storage behind PlayerPrefs.
class PrefsStore {
public:
  virtual ~PrefsStore() = default;
  virtual PrefsMap LoadAll() = 0;
  // All of the batch or none of it; throws PrefsError on failure.
  virtual void Write(const PrefsBatch& batch) = 0;
  // Where the data lives, for the host to print; empty for an in-memory store.
  virtual std::string Path() const { return {}; }
};

// In-process store for tests. Counts the batches it receives and can be told to fail.
class MemoryPrefsStore : public PrefsStore {
public:
  MemoryPrefsStore() = default;
  explicit MemoryPrefsStore(PrefsMap initial) : contents_(std::move(initial)) {}

  PrefsMap LoadAll() override { return contents_; }
  void Write(const PrefsBatch& batch) override;

  const PrefsMap& Contents() const { return contents_; }
  int BatchesWritten() const { return batchesWritten_; }
  const PrefsBatch& LastBatch() const { return lastBatch_; }
  // While set, every Write throws PrefsError with this reason and changes nothing.
  void FailWrites(std::optional<std::string> reason) { failReason_ = std::move(reason); }

private:
  PrefsMap contents_;
  int batchesWritten_ = 0;
  PrefsBatch lastBatch_;
  std::optional<std::string> failReason_;
};
