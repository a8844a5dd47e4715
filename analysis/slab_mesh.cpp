/*
 * Lays a square lattice over a slab's bounding box, keeps the points that lie in the slab and
 * links them into plate elements. Init sets the slab and the element side, Build makes the nodes
 * row by row and then finds their neighbours through FindNode, and the flags set there tell
 * ElementOrigins and the drawing where elements start. Rows and nodes are index lists that depend
 * on each other's order, so neither may be sorted or thinned alone.
 */
#include "analysis/slab_mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geo_tolerance.h"
#include "core/text_record.h"
#include "core/point_in_polygon.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/structural_settings.h"

namespace slab_mesh {


bool InsideSlab(const GeoPoint2& p, const std::vector<GeoPoint2>& outline,
                const std::vector<std::vector<GeoPoint2>>& holes) {
  // The outline is judged by the call's result, the holes by the code it writes, which tells a
  // point inside from one on the edge.
  int code = 0;
  if (!TevClassifyPointPolygon(p, outline.data(), static_cast<int>(outline.size()), &code)) return false;
  for (const std::vector<GeoPoint2>& hole : holes) {
    TevClassifyPointPolygon(p, hole.data(), static_cast<int>(hole.size()), &code);
    // A point on a hole's edge has no plate on one side of it.
    if (code == TEV_POINT_INSIDE || code == TEV_POINT_ON_BOUNDARY) return false;
  }
  return true;
}

}  // namespace slab_mesh

using namespace slab_mesh;

void TEV_SLAB_MESH::Init(TEV_SLAB_ENTITY* s) {
  // Free keeps slab and a, so Build can clear and rebuild without a new Init. A null slab leaves a
  // at 0, and Build then stops with an empty mesh.
  Free();
  slab = s;
  a = s ? s->finiteElementSize : 0;
}

void TEV_SLAB_MESH::Free() {
  nodes.clear();
  rows.clear();
  origin = {0, 0};
}

void TEV_SLAB_MESH::Build() {
  Free();
  // The negated test also stops a NaN width; with a width of 0 or less the lattice loops below
  // would not end.
  if (!slab || !(a > 0)) return;
  std::vector<GeoPoint2> outline = TevGetEntityPoints(*slab);
  if (outline.size() < 3) return;
  std::vector<std::vector<GeoPoint2>> holes;
  for (int i = 0; i < static_cast<int>(slab->children.size()); ++i) {
    TEV_ENTITY* child = slab->GetChild(i);
    if (child && child->typeCode == TEV_TYPE_SLAB_HOLE) holes.push_back(TevGetEntityPoints(*child));
  }
  double minX = 1.7e200, minY = 1.7e200, maxX = -1.7e200, maxY = -1.7e200;
  for (const GeoPoint2& p : outline) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // The lattice is laid and tested about the local origin (exact shifts);
  // the nodes keep plan coordinates.
  origin = GeoLocalOrigin(minX, minY, maxX, maxY);
  auto toLocal = [this](std::vector<GeoPoint2>& ring) {
    for (GeoPoint2& p : ring) p = {p.x - origin.x, p.y - origin.y};
  };
  toLocal(outline);
  for (std::vector<GeoPoint2>& hole : holes) toLocal(hole);
  minX -= origin.x, maxX -= origin.x, minY -= origin.y, maxY -= origin.y;
  // The grid sits in the middle of the box: the remainder is shared by
  // both sides.
  const double rx = std::fmod(maxX - minX, a), ry = std::fmod(maxY - minY, a);
  const double x0 = minX + rx / 2, y0 = minY + ry / 2;
  const double xEnd = maxX + rx / 2, yEnd = maxY + ry / 2;
  for (int64_t j = 0;; ++j) {
    // Taken from the index rather than by adding a repeatedly, so rounding does not build up along
    // the grid.
    const double y = y0 + static_cast<double>(j) * a;
    if (y > yEnd + GeoTol(yEnd)) break;
    bool rowStarted = false;
    for (int64_t i = 0;; ++i) {
      const double x = x0 + static_cast<double>(i) * a;
      if (x > xEnd + GeoTol(xEnd)) break;
      if (!InsideSlab({x, y}, outline, holes)) continue;
      // A row is recorded with its first inside node, so a lattice line without nodes has no
      // entry. FindNode takes a row's end from the next entry's firstNode and needs this.
      if (!rowStarted) {
        rows.push_back({static_cast<int32_t>(nodes.size()), y + origin.y});
        rowStarted = true;
      }
      TevSlabMeshNode node;
      node.x = x + origin.x;
      node.y = y + origin.y;
      nodes.push_back(node);
    }
  }
  // Neighbours can lie in later rows, hence a second pass over the finished lists. A full 3 x 3
  // grid gets eight boundary nodes and four element origins. A missing upperRight alone does not
  // make a boundary node, but it does prevent the element.
  for (TevSlabMeshNode& n : nodes) {
    n.left = FindNode(n.x - a, n.y);
    n.right = FindNode(n.x + a, n.y);
    n.upperRight = FindNode(n.x + a, n.y + a);
    n.upper = FindNode(n.x, n.y + a);
    n.lower = FindNode(n.x, n.y - a);
    if (n.left < 0 || n.right < 0 || n.upper < 0 || n.lower < 0) n.flags |= kBoundary;
    if (n.right >= 0 && n.upper >= 0 && n.upperRight >= 0) n.flags |= kElementOrigin;
  }
}

int32_t TEV_SLAB_MESH::FindNode(double x, double y) const {
  // The rows stand by increasing y: the first within reach.
  const double yTolerance = GeoTol(y - origin.y);
  // Searching from y - yTolerance also catches a row slightly below y; the check after it rejects
  // one too far above.
  auto row = std::lower_bound(rows.begin(), rows.end(), y - yTolerance,
                              [](const TevSlabMeshRow& r, double v) { return r.y < v; });
  if (row == rows.end() || std::fabs(row->y - y) > yTolerance) return -1;
  const int32_t end = row + 1 == rows.end() ? static_cast<int32_t>(nodes.size()) : (row + 1)->firstNode;
  // Holes can leave gaps in a row, so x is compared node by node instead of being turned into an
  // index.
  for (int32_t k = row->firstNode; k < end; ++k)
    if (std::fabs(x - nodes[k].x) <= GeoTol(nodes[k].x - origin.x)) return k;
  return -1;
}

std::vector<int32_t> TEV_SLAB_MESH::ElementOrigins() const {
  std::vector<int32_t> origins;
  for (int32_t k = 0; k < static_cast<int32_t>(nodes.size()); ++k)
    if (IsElementOrigin(nodes[k])) origins.push_back(k);
  return origins;
}

// Meant for element origins, where Build has found all three neighbours; at other nodes a corner
// can be -1. Successive corners, and the last with the first, form the edges.
void TEV_SLAB_MESH::ElementCorners(int32_t origin, int32_t corners[4]) const {
  const TevSlabMeshNode& n = nodes[origin];
  corners[0] = origin;
  corners[1] = n.right;
  corners[2] = n.upperRight;
  corners[3] = n.upper;
}

bool TevSlabMeshDrawingOn(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials).Byte(TevMaterials::kDrawSlabMesh) != 0;
}

void TevDrawSlabMesh(TevDrawingView& out, const TEV_SLAB_MESH& mesh, const std::vector<int>& supportCodes) {
  const double a = mesh.a;
  int element = 0;
  std::string number;
  for (int32_t k = 0; k < static_cast<int32_t>(mesh.nodes.size()); ++k) {
    const TevSlabMeshNode& node = mesh.nodes[k];
    if (TEV_SLAB_MESH::IsElementOrigin(node)) {
      // The text record points into number, so it must not change before DrawTextRecord returns;
      // the node's label reuses it afterwards.
      number = std::to_string(++element);
      TevTextRecord text;
      text.x = node.x + a / 2;
      // With a = 0.6 the anchor stands 0.25 above the origin node.
      text.y = node.y + a / 2 - a / 12;
      text.color = TEV_MESH_ELEMENT_COLOR;
      text.text = number.c_str();
      text.horizontalAlign = TEV_ALIGN_CENTRE;
      text.verticalAlign = TEV_ALIGN_TOP;
      text.height = a / 6;
      out.DrawTextRecord(text);
      int32_t c[4];
      mesh.ElementCorners(k, c);
      out.SelectPen(TEV_MESH_ELEMENT_COLOR);
      for (int e = 0; e < 4; ++e) {
        const TevSlabMeshNode& p = mesh.nodes[c[e]];
        const TevSlabMeshNode& q = mesh.nodes[c[(e + 1) % 4]];
        out.DrawWorldLine(p.x, p.y, q.x, q.y);
      }
    }
    // A node past the end of supportCodes counts as 2, so an empty list gives every node number
    // the free colour.
    const int code = k < static_cast<int32_t>(supportCodes.size()) ? supportCodes[k] : 2;
    number = std::to_string(k + 1);
    TevTextRecord text;
    text.x = node.x;
    text.y = node.y;
    text.color = code == 0 ? TEV_MESH_FIXED_COLOR : code == 1 ? TEV_MESH_PINNED_COLOR : TEV_MESH_FREE_COLOR;
    text.text = number.c_str();
    text.height = 0.2 * a;
    out.DrawTextRecord(text);
  }
}
