#include "platform/physics/StaticGrid.h"

#include <algorithm>

namespace {

// Boxes go into every cell they come within this of, so that rounding on a cell's edge never
// hides one from a query or a ray.
constexpr float kSlack = 1e-3f;

}  // namespace

bool StaticGrid::CellsOf(const glm::vec3& min, const glm::vec3& max, Span& out) const {
  const float x0 = std::floor((min.x - kSlack) / cell_), z0 = std::floor((min.z - kSlack) / cell_);
  const float x1 = std::floor((max.x + kSlack) / cell_), z1 = std::floor((max.z + kSlack) / cell_);
  constexpr float kFar = 1e15f;  // beyond this a box is met by every query
  for (float v : {x0, z0, x1, z1})
    if (!(std::abs(v) < kFar)) return false;
  if (x1 < x0 || z1 < z0) return false;
  out = Span{static_cast<std::int64_t>(x0), static_cast<std::int64_t>(z0), static_cast<std::int64_t>(x1),
             static_cast<std::int64_t>(z1)};
  return true;
}

void StaticGrid::Build(std::span<const Box> boxes) {
  items_.clear();
  large_.clear();
  marks_.assign(boxes.size(), 0);
  query_ = 0;
  lo_ = glm::vec2(0.0f);
  hi_ = glm::vec2(-1.0f);

  // Cells twice the size of a typical box: most boxes sit in one to four cells.
  std::vector<float> extents;
  extents.reserve(boxes.size());
  for (const Box& b : boxes) {
    const float e = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
    if (std::isfinite(e)) extents.push_back(e);
  }
  cell_ = 1.0f;
  if (!extents.empty()) {
    auto mid = extents.begin() + static_cast<long>(extents.size() / 2);
    std::nth_element(extents.begin(), mid, extents.end());
    cell_ = std::clamp(2.0f * *mid, 1.0f, 1000.0f);
  }

  auto place = [&](auto&& put) {
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
      Span s;
      if (!CellsOf(boxes[i].min, boxes[i].max, s) || (s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > kMaxCellsPerBox) continue;
      for (std::int64_t x = s.x0; x <= s.x1; ++x)
        for (std::int64_t z = s.z0; z <= s.z1; ++z) put(i, Bucket(x, z));
    }
  };
  std::size_t entries = 0;
  mask_ = 0;
  place([&](std::uint32_t, std::uint32_t) { ++entries; });
  std::uint32_t buckets = 16;
  while (buckets < 2 * entries) buckets *= 2;
  mask_ = buckets - 1;

  // Counting sort by bucket; within a bucket the boxes keep their order.
  start_.assign(buckets + 1, 0);
  place([&](std::uint32_t, std::uint32_t b) { ++start_[b + 1]; });
  for (std::uint32_t b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
  items_.resize(entries);
  std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
  place([&](std::uint32_t i, std::uint32_t b) { items_[fill[b]++] = i; });

  bool any = false;
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    Span s;
    if (!CellsOf(boxes[i].min, boxes[i].max, s) || (s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    const glm::vec2 a(static_cast<float>(s.x0) * cell_, static_cast<float>(s.z0) * cell_);
    const glm::vec2 b(static_cast<float>(s.x1 + 1) * cell_, static_cast<float>(s.z1 + 1) * cell_);
    lo_ = any ? glm::min(lo_, a) : a;
    hi_ = any ? glm::max(hi_, b) : b;
    any = true;
  }
}
