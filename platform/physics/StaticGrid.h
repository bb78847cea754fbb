#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <span>
#include <vector>

// A uniform grid on the ground plane (x, z) over boxes that seldom move, so that a query near a
// moving body or along a ray meets only the boxes close by. Boxes are known by their index in
// the span given to Build. A box that spans too many cells (the ground, say) is kept aside and
// met by every query. Queries allocate nothing.
class StaticGrid {
public:
  struct Box {
    glm::vec3 min;
    glm::vec3 max;
  };

  void Build(std::span<const Box> boxes);
  float cellSize() const { return cell_; }

  // Calls fn(index) once for every box whose cells meet the box [min, max] on the ground.
  template <class Fn>
  void Query(const glm::vec3& min, const glm::vec3& max, Fn&& fn);

  // Calls fn(index) once for every box whose cells the ray meets within maxDistance, nearer
  // cells first; fn returns how far the ray still needs to look, so the walk ends early.
  template <class Fn>
  void Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Fn&& fn);

private:
  struct Span {
    std::int64_t x0, z0, x1, z1;
  };
  static constexpr std::int64_t kMaxCellsPerBox = 256;

  bool CellsOf(const glm::vec3& min, const glm::vec3& max, Span& out) const;
  std::uint32_t Bucket(std::int64_t x, std::int64_t z) const {
    const auto h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(z) * 0x85EBCA77u;
    return (h ^ (h >> 15)) & mask_;
  }
  template <class Fn>
  void Visit(std::uint32_t index, Fn& fn) {
    if (marks_[index] == query_) return;
    marks_[index] = query_;
    fn(index);
  }
  template <class Fn>
  void VisitBucket(std::uint32_t bucket, Fn& fn) {
    for (std::uint32_t k = start_[bucket]; k < start_[bucket + 1]; ++k) Visit(items_[k], fn);
  }
  template <class Fn>
  void VisitAll(Fn& fn) {
    for (std::uint32_t k = 0; k < items_.size(); ++k) Visit(items_[k], fn);
  }

  float cell_ = 1.0f;
  std::uint32_t mask_ = 0;
  std::vector<std::uint32_t> start_;  // per bucket, into items_; one past the end last
  std::vector<std::uint32_t> items_;  // box indices, bucket by bucket
  std::vector<std::uint32_t> large_;
  std::vector<std::uint64_t> marks_;  // per box: the last query that met it
  std::uint64_t query_ = 0;
  glm::vec2 lo_{0.0f}, hi_{-1.0f};  // the ground covered by the boxes in cells
};

template <class Fn>
void StaticGrid::Query(const glm::vec3& min, const glm::vec3& max, Fn&& fn) {
  ++query_;
  for (std::uint32_t i : large_) Visit(i, fn);
  if (items_.empty()) return;
  Span s;
  if (!CellsOf(min, max, s) || (s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > static_cast<std::int64_t>(mask_) + 1) {
    VisitAll(fn);
    return;
  }
  for (std::int64_t x = s.x0; x <= s.x1; ++x)
    for (std::int64_t z = s.z0; z <= s.z1; ++z) VisitBucket(Bucket(x, z), fn);
}

template <class Fn>
void StaticGrid::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Fn&& fn) {
  ++query_;
  float reach = maxDistance;
  for (std::uint32_t i : large_) {
    marks_[i] = query_;
    reach = std::min(reach, fn(i));
  }
  if (items_.empty()) return;
  // The part of the ray over the covered ground.
  const float o[2] = {origin.x, origin.z};
  const float d[2] = {direction.x, direction.z};
  const float lo[2] = {lo_.x, lo_.y};
  const float hi[2] = {hi_.x, hi_.y};
  float t0 = 0.0f, t1 = reach;
  for (int a = 0; a < 2; ++a) {
    if (std::abs(d[a]) < 1e-12f) {
      if (!(o[a] >= lo[a] && o[a] <= hi[a])) return;
      continue;
    }
    float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  if (!(t0 <= t1)) return;
  // Cell by cell along it (a 2D digital differential analyser).
  std::int64_t cell[2], step[2];
  float next[2], delta[2];
  for (int a = 0; a < 2; ++a) {
    const float p = std::clamp(o[a] + d[a] * t0, lo[a], hi[a]);
    cell[a] = static_cast<std::int64_t>(std::floor(p / cell_));
    if (std::abs(d[a]) < 1e-12f) {
      step[a] = 0;
      next[a] = delta[a] = std::numeric_limits<float>::infinity();
      continue;
    }
    step[a] = d[a] > 0.0f ? 1 : -1;
    const float edge = static_cast<float>(cell[a] + (d[a] > 0.0f ? 1 : 0)) * cell_;
    next[a] = (edge - o[a]) / d[a];
    delta[a] = cell_ / std::abs(d[a]);
  }
  const std::int64_t limit = static_cast<std::int64_t>((hi[0] - lo[0] + hi[1] - lo[1]) / cell_) + 4;
  for (std::int64_t n = 0; n <= limit; ++n) {
    const std::uint32_t bucket = Bucket(cell[0], cell[1]);
    for (std::uint32_t k = start_[bucket]; k < start_[bucket + 1]; ++k)
      if (marks_[items_[k]] != query_) {
        marks_[items_[k]] = query_;
        reach = std::min(reach, fn(items_[k]));
      }
    const int a = next[0] <= next[1] ? 0 : 1;
    if (next[a] > std::min(t1, reach)) break;
    cell[a] += step[a];
    next[a] += delta[a];
  }
}
