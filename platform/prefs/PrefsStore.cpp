/*
 * Compares preference values exactly and applies batches to an in-memory map, recording each one
 * that succeeds.
 */
#include "platform/prefs/PrefsStore.h"

#include <bit>

bool SamePrefsValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  // With plain == a NaN would differ from itself, and setting it again would mark the key every
  // time.
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

void MemoryPrefsStore::Write(const PrefsBatch& batch) {
  if (failReason_) throw PrefsError("memory store: " + *failReason_);
  if (batch.deleteAll) contents_.clear();
  for (const auto& [key, value] : batch.entries) {
    if (value)
      contents_.insert_or_assign(key, *value);
    else
      contents_.erase(key);
  }
  ++batchesWritten_;
  lastBatch_ = batch;
}
