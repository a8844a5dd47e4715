#pragma once
// The regular grid of square plate elements over one slab: which lattice
// points lie in the slab (holes drop their own boundary), each node's
// neighbours along the grid, the boundary nodes and the lower-left corners
// of complete elements. The plate analysis numbers its freedoms on it. A
// mesh lives for one call: Init, Build, the analyses, Free.
//
// Nodes keep double coordinates on the lattice x0 + i a, y0 + j a, rows by
// increasing y and nodes inside a row by increasing x; neighbours are node
// indices (-1 when missing). What lies inside and which nodes are the same
// is judged relative to the mesh's local origin, so a slab far from the
// plan origin gets the mesh it gets there.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_SLAB_ENTITY;

struct TevSlabMeshNode {
  double x = 0, y = 0;
  int32_t flags = 0;  // 1 boundary node, 2 element origin
  int32_t equations[3] = {0, 0, 0};  // w, x bending, y bending; 0 fixed
  int32_t left = -1, right = -1, upperRight = -1, upper = -1, lower = -1;
};

struct TevSlabMeshRow {
  int32_t firstNode = 0;  // index of the row's first node
  double y = 0;
};

class TEV_SLAB_MESH {
 public:
  static constexpr int32_t kBoundary = 1;
  static constexpr int32_t kElementOrigin = 2;

  // Empty, with the slab's finite-element width as the element side.
  void Init(TEV_SLAB_ENTITY* slab);
  void Build();
  void Free();
  // The node at (x, y) within the lattice tolerances, or -1.
  int32_t FindNode(double x, double y) const;
  static bool IsBoundaryNode(const TevSlabMeshNode& node) { return node.flags & kBoundary; }
  static bool IsElementOrigin(const TevSlabMeshNode& node) { return node.flags & kElementOrigin; }
  // The element origins in node order; element k (from 1) is origins[k - 1].
  std::vector<int32_t> ElementOrigins() const;
  // The four corners of the element at the origin, counter-clockwise from it.
  void ElementCorners(int32_t origin, int32_t corners[4]) const;

  std::vector<TevSlabMeshNode> nodes;
  std::vector<TevSlabMeshRow> rows;
  double a = 0;
  TEV_SLAB_ENTITY* slab = nullptr;
  // GeoLocalOrigin of the slab's box: (0, 0) for a slab near the plan
  // origin.
  GeoPoint2 origin{0, 0};
};

class TevDrawingView;

// Colours of the node numbers by the node's support code.
enum : int { TEV_MESH_FIXED_COLOR = 500, TEV_MESH_PINNED_COLOR = 6, TEV_MESH_FREE_COLOR = 5, TEV_MESH_ELEMENT_COLOR = 8 };

// True when the structural settings ask for the analysis mesh to be drawn.
bool TevSlabMeshDrawingOn(const TevStructSettings& settings);
// The mesh over its story's drawing: each element's four edges and its
// number (from 1) a twelfth of a side below its centre, a sixth of a side
// high; each node's number (from 1) at the node, a fifth of a side high,
// coloured by its support code (supportCodes[k] for node k: fixed, pinned,
// free).
void TevDrawSlabMesh(TevDrawingView& out, const TEV_SLAB_MESH& mesh, const std::vector<int>& supportCodes);
