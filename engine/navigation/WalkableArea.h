#pragma once
// The ground a level's characters may walk on: rectangles and polygons in the ground plane,
// given as (x, z) pairs from the object's position (the area moves with its object; it is not
// turned or scaled with it), at the object's height. Paths are found on a grid of `cellSize`
// cells laid over the area (a cell is walkable when its centre is in a rectangle or polygon),
// then pulled straight wherever the straight line stays on walkable cells.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavPath.h"

namespace zarq {

struct WalkRect {
  Vec2 center{0.0f};  // x, z
  Vec2 size{1.0f};    // along x, along z
  static void Describe(RecordBuilder<WalkRect>& record);
};

struct WalkPolygon {
  std::vector<Vec2> points;  // x, z, in order round the edge
  static void Describe(RecordBuilder<WalkPolygon>& record);
};

class WalkableArea : public Component {
 public:
  std::vector<WalkRect> rectangles;
  std::vector<WalkPolygon> polygons;
  float cellSize = 0.25f;

  // Whether the point's ground position lies in the area.
  bool Contains(Vec3 point) const;
  // A path from `from` to `to`: Complete when `to` is reachable, Partial to the reachable
  // point nearest to it, Invalid when there is no walkable ground. A start off the area starts
  // at the walkable point nearest to it. Returns whether a path (complete or partial) was found.
  bool CalculatePath(Vec3 from, Vec3 to, NavPath& path);

  // The grid is laid as the level starts, not when the first path is asked for mid-run.
  void OnStart() override;
  static void Describe(TypeBuilder<WalkableArea>& type);

 private:
  struct Cell {
    int x = 0;
    int z = 0;
  };
  void BuildGrid();
  bool InShapes(Vec2 local) const;
  bool Walkable(int x, int z) const;
  Cell CellOf(Vec3 point) const;
  Vec3 CentreOf(Cell cell) const;
  bool NearestWalkable(Vec3 point, Cell& found) const;
  bool Clear(Vec3 from, Vec3 to) const;
  // Leaves the cells from start to the goal, or to the reached cell nearest it, in cells_.
  void Search(Cell start, Cell goal, bool& reached);

  std::vector<std::uint8_t> walkable_;
  // The search's lists, kept from path to path: zombies plan a path every few frames.
  std::vector<float> cost_;
  std::vector<std::int64_t> from_;
  std::vector<std::uint8_t> closed_;
  std::vector<std::pair<float, std::size_t>> open_;
  std::vector<Cell> cells_;
  std::vector<Vec3> points_;
  Vec2 origin_{0.0f};  // world x, z of the grid's corner
  Vec3 builtAt_{0.0f};
  int columns_ = 0;
  int rows_ = 0;
  float cell_ = 0.25f;
  bool built_ = false;
};

}  // namespace zarq
