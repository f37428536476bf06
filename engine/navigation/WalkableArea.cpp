/*
 * Finds paths over ground made of rectangles and polygons. BuildGrid samples the shapes into
 * `walkable_`, one byte per cell, at the object's current position. CalculatePath lays the grid
 * again if the object has moved, snaps both ends to walkable cells, has Search fill `cells_`, and
 * then shortens that chain with Clear. Search and CalculatePath work in member lists that the next
 * call overwrites, so one area computes one path at a time.
 */
#include "engine/navigation/WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/SceneObject.h"

namespace zarq {
namespace {

// A level's area is a few dozen units across; a larger one takes coarser cells.
constexpr int kMaxCellsPerSide = 512;

// Counts the edges crossed by a ray from the point toward +x: an odd number means inside. The
// order of the points, clockwise or not, makes no difference.
bool InPolygon(const std::vector<Vec2>& points, Vec2 p) {
  bool inside = false;
  // `j` starts at the last point, so the edge that closes the polygon is tested too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i];
    const Vec2 b = points[j];
    // The first test passes only edges whose ends lie on different sides of the point's y, which
    // also keeps the divisor from being zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace

void WalkRect::Describe(RecordBuilder<WalkRect>& record) {
  record.Field("center", &WalkRect::center).Field("size", &WalkRect::size);
}

void WalkPolygon::Describe(RecordBuilder<WalkPolygon>& record) {
  record.Field("points", &WalkPolygon::points);
}

void WalkableArea::Describe(TypeBuilder<WalkableArea>& type) {
  type.Field("rectangles", &WalkableArea::rectangles)
      .Field("polygons", &WalkableArea::polygons)
      .Field("cellSize", &WalkableArea::cellSize);
}
ZARQ_REGISTER(WalkableArea);

bool WalkableArea::InShapes(Vec2 local) const {
  for (const WalkRect& rect : rectangles) {
    // A negative size covers the same ground as its positive counterpart; BuildGrid takes it the
    // same way.
    const Vec2 half = glm::abs(rect.size) * 0.5f;
    if (std::abs(local.x - rect.center.x) <= half.x && std::abs(local.y - rect.center.y) <= half.y)
      return true;
  }
  for (const WalkPolygon& polygon : polygons)
    if (polygon.points.size() >= 3 && InPolygon(polygon.points, local)) return true;
  return false;
}

// Tests the exact shapes at the object's present position, not the grid, so near an edge it can
// differ from what a path may use.
bool WalkableArea::Contains(Vec3 point) const {
  const Vec3 at = transform().position();
  return InShapes({point.x - at.x, point.z - at.z});
}

void WalkableArea::OnStart() {
  BuildGrid();
}

void WalkableArea::BuildGrid() {
  const Vec3 at = transform().position();
  // An inverted box, which the first point replaces; if it is still inverted below, there were no
  // shapes.
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};
  auto extend = [&](Vec2 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  };
  for (const WalkRect& rect : rectangles) {
    const Vec2 half = glm::abs(rect.size) * 0.5f;
    extend(rect.center - half);
    extend(rect.center + half);
  }
  for (const WalkPolygon& polygon : polygons)
    for (const Vec2 p : polygon.points) extend(p);
  built_ = true;
  builtAt_ = at;
  walkable_.clear();
  columns_ = rows_ = 0;
  // With no shapes the grid has no cells, so NearestWalkable fails and CalculatePath reports
  // Invalid.
  if (low.x > high.x) return;
  const Vec2 extent = high - low;
  // The floor of 0.01 keeps the divisor above zero. A side of 256 at a cell size of 0.25 would
  // need 1024 cells, so the cell grows to 256 / 512 = 0.5.
  cell_ = std::max({cellSize, 0.01f, extent.x / kMaxCellsPerSide, extent.y / kMaxCellsPerSide});
  // An area with no extent along a side still gets one cell there.
  columns_ = std::max(1, static_cast<int>(std::ceil(extent.x / cell_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(extent.y / cell_)));
  // `low` is relative to the object; the origin is in world space, as CellOf and CentreOf expect.
  origin_ = Vec2(at.x, at.z) + low;
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  walkable_.assign(cells, 0);
  // The search's room for a path across every cell, taken once here rather than as zombies
  // plan paths mid-run; its open list outgrows it only where it finds many shorter ways.
  cost_.reserve(cells);
  from_.reserve(cells);
  closed_.reserve(cells);
  open_.reserve(cells);
  cells_.reserve(cells);
  points_.reserve(cells);
  for (int z = 0; z < rows_; ++z)
    for (int x = 0; x < columns_; ++x) {
      const Vec2 local = low + Vec2((static_cast<float>(x) + 0.5f) * cell_,
                                    (static_cast<float>(z) + 0.5f) * cell_);
      // Cells are stored row by row along x; Walkable and Search use the same index.
      walkable_[static_cast<std::size_t>(z * columns_ + x)] = InShapes(local) ? 1 : 0;
    }
}

// Cells outside the grid count as not walkable, so callers may ask about neighbours without
// checking the edges. The range tests must come before the lookup.
bool WalkableArea::Walkable(int x, int z) const {
  return x >= 0 && z >= 0 && x < columns_ && z < rows_ &&
         walkable_[static_cast<std::size_t>(z * columns_ + x)] != 0;
}

WalkableArea::Cell WalkableArea::CellOf(Vec3 point) const {
  // Floor rather than a plain cast, which would round -0.5 to 0 and put a point just outside the
  // grid into its first cell.
  return {static_cast<int>(std::floor((point.x - origin_.x) / cell_)),
          static_cast<int>(std::floor((point.z - origin_.y) / cell_))};
}

Vec3 WalkableArea::CentreOf(Cell cell) const {
  return {origin_.x + (static_cast<float>(cell.x) + 0.5f) * cell_, builtAt_.y,
          origin_.y + (static_cast<float>(cell.z) + 0.5f) * cell_};
}

// Ring by ring outward from the nearest cell of the grid, until no nearer cell can be left.
bool WalkableArea::NearestWalkable(Vec3 point, Cell& found) const {
  if (columns_ == 0 || rows_ == 0) return false;
  const Cell at = CellOf(point);
  if (Walkable(at.x, at.z)) {
    found = at;
    return true;
  }
  // A point off the grid starts from the closest edge cell, and a ring count of the longer side
  // reaches every cell from there.
  const Cell from{std::clamp(at.x, 0, columns_ - 1), std::clamp(at.z, 0, rows_ - 1)};
  float best = std::numeric_limits<float>::max();
  bool any = false;
  const int rings = std::max(columns_, rows_);
  for (int ring = 0; ring <= rings; ++ring) {
    // Every cell of this ring lies at least (ring - 1) cells from the start.
    if (any && static_cast<float>(ring - 1) * cell_ > best) break;
    const auto consider = [&](int x, int z) {
      if (!Walkable(x, z)) return;
      const float distance = GroundDistance(CentreOf({x, z}), point);
      // Strictly nearer, so of equally distant cells the first one visited wins.
      if (distance < best) {
        best = distance;
        found = {x, z};
        any = true;
      }
    };
    // The loop below has no turns for ring 0, so the middle cell is taken here.
    if (ring == 0) consider(from.x, from.z);
    // Each of the four calls walks one side and leaves its last corner to the next, so no cell is
    // visited twice: ring 1 gives 2 turns of 4, its 8 cells.
    for (int i = -ring; i < ring; ++i) {
      consider(from.x + i, from.z - ring);
      consider(from.x + ring, from.z + i);
      consider(from.x - i, from.z + ring);
      consider(from.x - ring, from.z - i);
    }
  }
  return any;
}

// The straight line stays on walkable cells, checked every half cell.
bool WalkableArea::Clear(Vec3 from, Vec3 to) const {
  const float length = GroundDistance(from, to);
  // At a cell size of 0.25 a line of length 1 gets 8 steps, thus 9 points with both ends; a line
  // of no length still gets one step, which avoids dividing by zero.
  const int samples = std::max(1, static_cast<int>(std::ceil(length / (cell_ * 0.5f))));
  for (int i = 0; i <= samples; ++i) {
    const Cell cell = CellOf(Lerp(from, to, static_cast<float>(i) / static_cast<float>(samples)));
    if (!Walkable(cell.x, cell.z)) return false;
  }
  return true;
}

// A* over the cells, eight ways (a corner is cut only where both sides are walkable). When the
// goal cannot be reached, the path leads to the reached cell nearest to it.
void WalkableArea::Search(Cell start, Cell goal, bool& reached) {
  const auto index = [&](Cell c) { return static_cast<std::size_t>(c.z * columns_ + c.x); };
  const auto estimate = [&](Cell c) {
    const float dx = static_cast<float>(std::abs(c.x - goal.x));
    const float dz = static_cast<float>(std::abs(c.z - goal.z));
    // The cost over open ground, with diagonal steps first: 3 across and 1 along gives 3 + 0.41,
    // one diagonal and two straight steps. It does not exceed the real cost, which A* needs to
    // find the shortest way.
    return std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz);
  };
  const std::size_t count = walkable_.size();
  std::vector<float>& cost = cost_;
  std::vector<std::int64_t>& from = from_;
  std::vector<std::uint8_t>& closed = closed_;
  cost.assign(count, std::numeric_limits<float>::max());
  from.assign(count, -1);
  closed.assign(count, 0);
  // A binary heap, the least estimate on top, as a priority queue keeps it.
  std::vector<std::pair<float, std::size_t>>& open = open_;
  open.clear();
  const auto push = [&](std::pair<float, std::size_t> entry) {
    open.push_back(entry);
    std::push_heap(open.begin(), open.end(), std::greater<>());
  };
  cost[index(start)] = 0.0f;
  push({estimate(start), index(start)});
  std::size_t nearest = index(start);
  float nearestEstimate = estimate(start);
  reached = false;
  while (!open.empty()) {
    const std::size_t current = open.front().second;
    std::pop_heap(open.begin(), open.end(), std::greater<>());
    open.pop_back();
    // A cell is pushed again whenever a cheaper way to it is found; its dearer entries stay in the
    // heap and are dropped here.
    if (closed[current]) continue;
    closed[current] = 1;
    const Cell c{static_cast<int>(current % static_cast<std::size_t>(columns_)),
                 static_cast<int>(current / static_cast<std::size_t>(columns_))};
    const float left = estimate(c);
    // Remembers the closest cell reached in case the goal never is. It begins as the start cell,
    // so `cells_` always ends up with at least one cell.
    if (left < nearestEstimate) {
      nearestEstimate = left;
      nearest = current;
    }
    if (c.x == goal.x && c.z == goal.z) {
      reached = true;
      nearest = current;
      break;
    }
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !Walkable(c.x + dx, c.z + dz)) continue;
        if (dx != 0 && dz != 0 && (!Walkable(c.x + dx, c.z) || !Walkable(c.x, c.z + dz))) continue;
        const Cell next{c.x + dx, c.z + dz};
        const float step = (dx != 0 && dz != 0) ? std::sqrt(2.0f) : 1.0f;
        const float through = cost[current] + step;
        // Unvisited cells hold the largest float, so the first way to them passes; an equally long
        // second way is not pushed.
        if (through >= cost[index(next)]) continue;
        cost[index(next)] = through;
        from[index(next)] = static_cast<std::int64_t>(current);
        push({through + estimate(next), index(next)});
      }
  }
  std::vector<Cell>& cells = cells_;
  cells.clear();
  // Follows the links back to the start, whose own link stays -1 because no way to it costs less
  // than 0.
  for (std::int64_t at = static_cast<std::int64_t>(nearest); at >= 0;
       at = from[static_cast<std::size_t>(at)]) {
    const auto i = static_cast<std::size_t>(at);
    cells.push_back({static_cast<int>(i % static_cast<std::size_t>(columns_)),
                     static_cast<int>(i / static_cast<std::size_t>(columns_))});
  }
  std::reverse(cells.begin(), cells.end());
}

bool WalkableArea::CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
  // Only a change of position lays the grid again here; shapes or a cell size edited at run time
  // do not by themselves.
  if (!built_ || builtAt_ != transform().position()) BuildGrid();
  // Emptied before the first return, so a failed call leaves no corners of an earlier path behind.
  path.corners.clear();
  path.status = NavPathStatus::Invalid;
  Cell start;
  Cell goal;
  if (!NearestWalkable(from, start) || !NearestWalkable(to, goal)) return false;
  const float height = builtAt_.y;
  const Cell fromCell = CellOf(from);
  // A start on a walkable cell is kept exactly; otherwise the path begins at the centre of the
  // nearest walkable cell.
  Vec3 begin = Walkable(fromCell.x, fromCell.z) ? from : CentreOf(start);
  begin.y = height;
  bool reached = false;
  Search(start, goal, reached);
  const std::vector<Cell>& cells = cells_;
  const Cell toCell = CellOf(to);
  const bool onArea = Walkable(toCell.x, toCell.z);
  // The exact target is used only if its own cell is walkable and was reached; otherwise the path
  // ends at the centre of the last cell found.
  Vec3 end = reached && onArea ? to : CentreOf(cells.back());
  end.y = height;
  // Pull the cell path straight: from each corner, on to the farthest point still in sight.
  std::vector<Vec3>& points = points_;
  points.assign(1, begin);
  // The first and last cells are left out, as `begin` and `end` stand for them. Even a path within
  // one cell thus has two corners, and NavAgent walks toward the second.
  for (std::size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(CentreOf(cells[i]));
  points.push_back(end);
  path.corners.push_back(begin);
  std::size_t at = 0;
  while (at + 1 < points.size()) {
    std::size_t next = at + 1;
    // Tried from the far end back, so the first clear line is the longest shortcut. If none is
    // clear, the next point is taken untested, and the outer loop still moves on.
    for (std::size_t far = points.size() - 1; far > at + 1; --far)
      if (Clear(points[at], points[far])) {
        next = far;
        break;
      }
    path.corners.push_back(points[next]);
    at = next;
  }
  // Reaching the walkable cell nearest to a target off the area is still Partial.
  path.status = reached && onArea ? NavPathStatus::Complete : NavPathStatus::Partial;
  return true;
}

}  // namespace zarq
